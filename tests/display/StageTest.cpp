/*
 * Lays out objects on a test stage and checks their geometry, drawing, timing and text.
 * DisplayTree reads the list of quads the window was last given; MainClock steps simulated time
 * and compares positions with what a tween should have reached; Text measures fields, mostly ones
 * off the stage. What is drawn or animated changes once user.settle() or user.wait() has let time
 * pass.
 */
#include "support/StageTest.h"
#include "display/Image.h"
#include "display/ParticleEmitter.h"
#include "display/Quad.h"
#include "display/Snapshot.h"
#include "display/TextField.h"

#include <numbers>

namespace display {
namespace {

using base::Rect;

class DisplayTree : public test::StageTest {
protected:
    const platform::DrawList& drawn() {
        user.settle();
        return *platform.window.presented;
    }
};

TEST_F(DisplayTree, ASpriteIsAsLargeAsItsContentAndScalesToASize) {
    const auto sprite = stage.add<Sprite>();
    sprite->add<Quad>(100, 50)->setPosition(10, 10);
    sprite->add<Quad>(20, 20)->setVisible(false);
    EXPECT_EQ(sprite->bounds(), (Rect{0, 0, 110, 60}));

    // The content reaches 10 + 100 = 110 across, so a width of 220 doubles the scale: x 10 becomes
    // 20 and 100 becomes 200. The not-a-number below must leave x at 0.
    sprite->setWidth(220);
    sprite->setX(NAN);
    EXPECT_EQ(sprite->children()[0]->stageBounds(), (Rect{20, 10, 200, 50}));
}

TEST_F(DisplayTree, TouchesFindTheTopmostTouchableObjectInsideItsClip) {
    const auto below = stage.add<Quad>(200, 200);
    const auto clipped = stage.add<Sprite>();
    // Wholly transparent, yet it can be touched; the untouchable quad added last lies over it and
    // is passed through.
    const auto transparent = clipped->add<Quad>(200, 200, WHITE, 0);
    clipped->setClipRect(Rect{0, 0, 50, 50});
    stage.add<Quad>(200, 200)->setTouchable(false);

    EXPECT_EQ(stage.hitTest({10, 10}), transparent.get());
    EXPECT_EQ(stage.hitTest({60, 10}), below.get());
}

TEST_F(DisplayTree, EachFingerStaysWithWhatItBeganOn) {
    std::string heard;
    for (const char name : {'a', 'b'}) {
        const auto quad = stage.add<Quad>(100, 100);
        quad->setX(name == 'a' ? 0 : 100);
        quad->touched.connect({stage, [&heard, name](const Touch& touch) {
                                   heard += {name, char('0' + touch.id)};
                               }});
    }

    user.press({50, 50}, 1);
    user.press({150, 50}, 2);
    // Finger 1 is now over b, but its touch still goes to a.
    user.moveTo({150, 60}, 1, 1);
    user.release(2);
    EXPECT_EQ(heard, "a1b2a1b2");
}

TEST_F(DisplayTree, QuadsAreCutToTheClipAndSkippedOffScreen) {
    const auto window = stage.add<Sprite>();
    window->setClipRect(Rect{100, 100, 50, 50});
    const auto turned = window->add<Quad>(60, 60);
    turned->centerPivot();
    turned->setPosition(125, 125);
    // Turned by 45 degrees, the square reaches about 42 from its centre at the corners and 30 at
    // the sides; the clip reaches about 35 and 25. Each cuts the other's corners, which leaves
    // eight, drawn as three quads.
    turned->setRotation(std::numbers::pi / 4);
    stage.add<Quad>(10, 10)->setY(5000);

    ASSERT_EQ(drawn().quads.size(), 3U); // An octagon.
    for (const auto& quad : drawn().quads) {
        for (const auto& vertex : quad)
            EXPECT_TRUE((Rect{100, 100, 50, 50}.inset(-0.01).contains(base::Point{vertex.x, vertex.y})));
    }
}

TEST_F(DisplayTree, TextsFillsAndSmallPicturesShareOneDrawCall) {
    assets.enqueue(platform::File::application("assets/textures/md/logo.png"));
    assets.enqueue(platform::File::application("assets/textures/md/checkBox.png"));
    assets.loadQueue({});
    user.settle();
    // Mixes the kinds in turn, so that a change of texture between them would split the batch.
    for (const char* name : {"logo", "checkBox"}) {
        stage.add<Quad>(10, 10);
        stage.add<Image>(assets.getTexture(name));
        stage.add<TextField>(300, 50, name, TextFormat{"zok_60", 40});
    }
    EXPECT_EQ(drawn().batches.size(), 1U);
}

TEST_F(DisplayTree, ASnapshotKeepsTheLookOfItsMoment) {
    const auto source = stage.add<Sprite>();
    source->add<Quad>(10, 10, 0xFF0000);
    stage.add<Snapshot>(*source)->setX(30);
    source->dispose();

    ASSERT_EQ(drawn().quads.size(), 1U);
    EXPECT_EQ(drawn().quads[0][0].x, 30);
    EXPECT_EQ(drawn().quads[0][0].tint, (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
}

TEST_F(DisplayTree, AParticleBurstEndsByItself) {
    const auto emitter = stage.add<ParticleEmitter>(Texture(), ParticleEmitter::Description());
    emitter->start(stage.juggler(), 0.5);
    user.wait(0.6);
    EXPECT_NEAR(emitter->particleCount(), 50, 1);
    EXPECT_TRUE(user.settle());
    EXPECT_EQ(emitter->particleCount(), 0U);
}

using MainClock = test::StageTest;

TEST_F(MainClock, SleepsUntilADelayedCallAndStartsALateTweenAtItsBeginning) {
    const auto quad = stage.add<Quad>(10, 10);
    Juggler inner;
    stage.juggler().add(inner);
    bool called = false;
    inner.delayCall(60, {stage, [&] { called = true; }});
    user.settle();
    int frames = 0;
    platform.window.frame.connect({stage, [&] { ++frames; }});

    user.wait(50);
    EXPECT_EQ(frames, 0);

    // Added while the clock sleeps, 50 seconds after it last had work; counted from then, the
    // tween would already be over.
    inner.tween(*quad, 1, {.x = 100});
    user.wait(0.1);
    EXPECT_NEAR(quad->x(), 10, 4);
    // The time is now 59.6 seconds, just before the call at 60; the next wait brings it to 60.1.
    user.wait(9.5);
    EXPECT_EQ(quad->x(), 100);
    EXPECT_FALSE(called);
    user.wait(0.5);
    EXPECT_TRUE(called);
}

TEST_F(MainClock, StandsStillWhileTheStageIsStopped) {
    const auto quad = stage.add<Quad>(10, 10);
    stage.juggler().tween(*quad, 1, {.x = 100});
    user.wait(0.5);

    stage.stop();
    user.wait(10);
    stage.start();
    // 0.5 + 0.1 seconds of running give 60; the 10 stopped seconds do not count.
    user.wait(0.1);
    EXPECT_NEAR(quad->x(), 60, 4);
}

TEST_F(MainClock, ADelayedTweenStartsFromWhereItsTargetIsThen) {
    const auto quad = stage.add<Quad>(10, 10);
    stage.juggler().tween(*quad, 1, {.x = 0, .delay = 1});
    user.wait(0.5);
    // Changed during the delay: half a second into the tween, x is midway from 100 to 0.
    quad->setX(100);
    user.wait(1);
    EXPECT_NEAR(quad->x(), 50, 4);

    stage.juggler().removeTweens(*quad);
    user.wait(1);
    EXPECT_NEAR(quad->x(), 50, 4);
}

class Text : public test::StageTest {
protected:
    static double widthOf(std::string_view text, const char* font = "zok_60") {
        return TextField(0, 0, text, {font, 100}, TextFit::GrowBoth).width();
    }
};

TEST_F(Text, WrapsAtSpacesButNotAtNoBreakSpaces) {
    const auto lastLineWidth = [](std::string_view text) {
        TextField field(widthOf("kotek w") + 1, 0, text, {"zok_60", 100}, TextFit::GrowHeight);
        EXPECT_EQ(field.height(), 220);
        return field.textBounds().width;
    };
    // The bounds span the widest line: here "kotek w" above "lesie", and in the next check "kotek"
    // above "w lesie", since the no-break space holds the pair together.
    EXPECT_NEAR(lastLineWidth("kotek w lesie"), widthOf("kotek w"), 1);
    EXPECT_NEAR(lastLineWidth("kotek w\u00A0lesie"), widthOf("w lesie"), 1);
}

TEST_F(Text, IsKernedAndShowsASmallTwoInEachFontsSlot) {
    EXPECT_LT(widthOf("ATATAT"), widthOf("AAATTT") - 5);
    EXPECT_EQ(widthOf("±"), widthOf("₂"));
    EXPECT_EQ(widthOf("µ", "arial_50"), widthOf("₂", "arial_50"));
    EXPECT_LT(widthOf("₂"), widthOf("2"));
}

TEST_F(Text, ShrinksUntilItFitsWithWholeWords) {
    const TextField field(120, 200, "Konstantynopol", {"zok_60", 100}, TextFit::Shrink);
    EXPECT_EQ(field.lineCount(), 1U);
    // Between 114 and 120: nearly the whole field, but no wider.
    EXPECT_NEAR(field.textBounds().width, 117, 3);
}

TEST_F(Text, SurvivesAbsurdSizes) {
    // The text adds an empty line and a byte that is not valid UTF-8.
    for (const double size : {-5.0, 0.0, 1e30, static_cast<double>(NAN)})
        stage.add<TextField>(0, 0, "Żółć\n\n \xFF-", TextFormat{"zok_60", size}, TextFit::GrowHeight);
    EXPECT_TRUE(user.settle());
}

} // namespace
} // namespace display
