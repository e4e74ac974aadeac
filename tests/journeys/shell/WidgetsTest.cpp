/*
 * Tries single widgets of the app on the stage of a started app: progress bar, loading indicator,
 * slider, buttons, input fields, the bottom bar's burst and the launch picture. The Widgets
 * fixture starts the app in its constructor, so a test can put its widget on the stage at once,
 * then move the clock or the finger and read back positions, sizes and transparency. The launch
 * picture shows only while the app starts, so its test makes a fresh run for each screen instead.
 */
#include "support/app/AppRun.h"
#include "zok/view/LaunchImage.h"
#include "zok/view/ui/OverLayer.h"
#include "zok/view/ui/bottom/Bottom.h"
#include "zok/view/ui/bottom/BottomPexs.h"
#include "zok/view/ui/btns/AppBtn.h"
#include "zok/view/ui/controls/SliderZOK.h"
#include "zok/view/ui/input/InputRect.h"
#include "zok/view/ui/input/NativeInput.h"
#include "zok/view/ui/preloader/LoaderCircle.h"
#include "zok/view/ui/preloader/ProgressBar.h"

namespace zok {
namespace {

/// Widgets on top of the running app, which gives them its textures and its clock.
class Widgets : public test::AppTest {
protected:
    Widgets() { start(); }

    display::Stage& stage() { return display::stage(); }
    // Null while no field is being typed in, so it also tells whether an editor is open.
    test::FakeTextEditor* editor() { return platform.nativeViews.textEditor(); }
};

TEST_F(Widgets, AProgressBarKeepsItsSizeAndStaysBetweenEmptyAndFull) {
    const auto bar = stage().add<ProgressBar>(200, 4);
    // Ratios beyond the ends are cut to 1 and 0, and the width stays 200 even for an empty bar.
    for (const auto& [given, shown] : {std::pair{1.4, 1.0}, {0.25, 0.25}, {-0.2, 0.0}}) {
        bar->setRatio(given);
        EXPECT_EQ(bar->ratio(), shown);
        EXPECT_EQ(bar->width(), 200);
    }
}

TEST_F(Widgets, TheLoadingIndicatorSpinsWithoutChangingItsExtentAndEndsWhenHidden) {
    const auto circle = stage().add<LoaderCircle>(Rect{10, 20, 300, 200});
    const Rect upright = circle->bounds();
    // The centre is half of the given size; the 10 and 20 of the rectangle do not move it.
    EXPECT_EQ(upright.center(), (Point{150, 100}));

    user.wait(3.5);
    EXPECT_GT(user.findImage("loaderCircleGlow")->rotation(), 25) << "past its second turn";
    EXPECT_EQ(circle->bounds(), upright);

    circle->hide();
    // settle() succeeds only if the spinning has ended, which would otherwise go on for ever.
    EXPECT_TRUE(user.settle());
    EXPECT_FALSE(circle->isOnStage());
}

TEST_F(Widgets, TheSlidersTracksStopShortOfItsEndsAndMeetUnderTheThumb) {
    const auto filled = std::make_shared<Quad>(1, 8);
    const auto rest = std::make_shared<Quad>(1, 8);
    stage().add<SliderZOK>(controls::SliderOptions{.width = 400,
                                                   .height = 40,
                                                   .maximum = 360,
                                                   .value = 100,
                                                   .thumb = {std::make_shared<Quad>(40, 40)},
                                                   .minimumTrack = {filled},
                                                   .maximumTrack = {rest}});
    // The thumb of 40 leaves 360 px of travel for 360 values, so the value 100 puts it at 100 to
    // 140 with its middle at 120. Both tracks keep half a thumb, 20 px, from the ends. The filled
    // one runs from 20 to 130 and the other from 110 to 380, so they overlap around 120, hidden by
    // the thumb. Their height of 8 is centred in 40, hence 16.
    EXPECT_EQ(filled->bounds(), (Rect{20, 16, 110, 8}));
    EXPECT_EQ(rest->bounds(), (Rect{110, 16, 270, 8}));
}

TEST_F(Widgets, AButtonWithAnExtraAreaClicksOnlyNearWhereItWasPressed) {
    struct WideBtn : AppBtn {
        WideBtn() : AppBtn(texture("welcomeArrow")) { setExtraArea({0, 0, 600, 600}); }
        void click() override { ++clicks; }
        int clicks = 0;
    };
    // At this density a tap may wander 40 px, an eighth of the dpi, so 39 still clicks and 41 does
    // not.
    platform.device.description.screenDpi = 320;
    const auto button = stage().add<WideBtn>();
    user.drag({400, 400}, {39, 0});
    EXPECT_EQ(button->clicks, 1);
    user.drag({400, 400}, {41, 0});
    EXPECT_EQ(button->clicks, 1);
}

TEST_F(Widgets, AnInputRectDarkensWhileItsFieldIsTypedInAndThePromptComesBack) {
    const auto box =
        stage().add<InputRect>(InputRect::Data{.inputSize = {0, 0, 500, 120}, .inputTxt = "Twoje miasto"});
    box->setPosition(50, 200);
    const DisplayObject& underlay = *box->children().front();
    box->showInput();

    user.tap("Twoje miasto");
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->options.text, "");
    // The field is the box less 24 px on each side: 50 + 24 = 74, 200 + 24 = 224, 500 - 48 = 452
    // and 120 - 48 = 72. The prompt is not part of the text to edit.
    EXPECT_EQ(editor()->options.area, (Rect{74, 224, 452, 72}));
    EXPECT_EQ(underlay.alpha(), 0.6);

    editor()->dismiss();
    EXPECT_TRUE(user.sees("Twoje miasto"));
    EXPECT_EQ(underlay.alpha(), 0.2);

    user.tap("Twoje miasto");
    // Disposing of the box while its field is open has to close the editor too, and must not bring
    // the prompt back.
    box->dispose();
    EXPECT_FALSE(editor());
    EXPECT_FALSE(user.sees("Twoje miasto"));
}

TEST_F(Widgets, ANativeInputSizesItsLettersByItsWidthUnlessItIsHidden) {
    NativeInput input({0, 300, 600, 80}, "kod", 40);
    // The letters are a share of the given 40: 0.6 of it at a width of 599, 1.2 at 1201, and the
    // size itself at 600.
    for (const auto& [width, size] : {std::pair{599.0, 24.0}, {1201.0, 48.0}, {600.0, 40.0}}) {
        input.resize({0, 300, width, 80});
        EXPECT_EQ(user.findText("kod")->shownSize(), size) << width;
    }

    input.setIsVisible(false);
    // While hidden, the narrow width does not touch the letters, so they come back at 40.
    input.resize({0, 300, 100, 80});
    EXPECT_FALSE(user.sees("kod"));
    input.setIsVisible(true);
    EXPECT_EQ(user.findText("kod")->shownSize(), 40);
}

TEST_F(Widgets, TheBottomBarsBurstDiesDownByItself) {
    AppModel::overLayer()->bottom().addPexs();
    const auto burst = user.findAll<BottomPexs>().at(0);
    user.wait(0.5);
    EXPECT_GT(burst->particleCount(), 0U);
    user.wait(1.1);
    EXPECT_EQ(burst->particleCount(), 0U);
}

TEST(LaunchPicture, IsPickedByTheScreenAndLocksAnIPhoneUprightWhileItShows) {
    using enum platform::Orientation;
    // The two tablet sizes keep the way the device is held, and the larger one has a picture for
    // each. The phone sizes with a Default picture turn upright even when held sideways. The last
    // screen takes a background instead and is not turned.
    const std::tuple<base::Size, platform::Orientation, const char*, platform::Orientation> cases[] = {
        {{1536, 2048}, UpsideDown, "Default-Portrait@2x.png", UpsideDown},
        {{1536, 2048}, RotatedLeft, "Default-Landscape@2x.png", RotatedLeft},
        {{768, 1024}, Default, "Default-Portrait.png", Default},
        {{640, 1136}, RotatedLeft, "Default-568h@2x.png", Default},
        {{640, 960}, RotatedLeft, "Default@2x.png", Default},
        {{320, 480}, RotatedLeft, "Default.png", Default},
        {{750, 1334}, RotatedLeft, "assets/bgImages/md/bg_rys.jpg", RotatedLeft}};
    for (const auto& [screen, held, file, shown] : cases) {
        SCOPED_TRACE(file);
        test::AppRun run({.screen = screen, .system = test::System::Ios});
        auto& device = run.platform.device;
        // The picture stands only under the expected name and has an odd size of 7 by 9, so bounds
        // of that size prove that this file was picked.
        run.platform.files.setApplicationFile(file, test::pictureBytes(7, 9));
        device.setOrientation(held);
        device.setAutoOrientation(platform::AutoOrientation::Any);

        run.launch();
        run.user.wait(0.05);
        EXPECT_EQ(run.user.findAll<LaunchImage>().at(0)->bounds(), (Rect{0, 0, 7, 9}));
        EXPECT_EQ(device.orientation(), shown);
        EXPECT_EQ(device.autoOrientation(), platform::AutoOrientation::Off);
    }
}

} // namespace
} // namespace zok
