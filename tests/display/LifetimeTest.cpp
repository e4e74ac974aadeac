/*
 * Checks that disposing of display objects in the middle of events breaks nothing. One test goes
 * through several kinds of callback, arming each on a fresh quad with a handler that disposes of
 * the quad's page, then lets time pass. The other removes a touch's target between press and
 * release.
 */
#include "display/Quad.h"
#include "support/StageTest.h"

namespace display {
namespace {

using Lifetime = test::StageTest;

TEST_F(Lifetime, AnObjectMayDisposeItsPageInsideAnyOfItsOwnCallbacks) {
    using Arm = std::function<void(Quad&, std::function<void()>)>;
    // Several entries register the handler twice, so that one call in all shows that the second
    // was silenced.
    const std::pair<const char*, Arm> callbacks[] = {
        {"listener",
         [&](Quad& quad, auto handler) {
             quad.addEventListener("e", {quad, handler});
             quad.addEventListener("e", {quad, handler});
             quad.dispatchBubblingEvent("e");
         }},
        {"tween completion",
         [&](Quad& quad, auto handler) {
             stage.juggler().tween(quad, 0.1, {.x = 5, .onComplete = {quad, handler}});
             stage.juggler().tween(quad, 0.1, {.y = 5, .onComplete = {quad, handler}});
         }},
        {"delayed call",
         [&](Quad& quad, auto handler) {
             stage.juggler().delayCall(0.1, {quad, handler});
             stage.juggler().delayCall(0.1, {quad, handler});
         }},
        {"timer",
         [&](Quad& quad, auto handler) {
             platform.clock.every(50, {quad, handler});
         }},
        {"touch",
         [&](Quad& quad, auto handler) {
             quad.touched.connect({quad, handler});
             user.drag({10, 10}, {50, 50});
         }},
        {"load under way",
         [&](Quad& quad, auto handler) {
             assets.enqueueUrl("http://pictures.example/a.png");
             assets.loadQueue({quad, handler});
             // Called by hand while the load still runs; progress reported later would make a
             // second call.
             handler();
         }},
    };

    for (const auto& [name, arm] : callbacks) {
        SCOPED_TRACE(name);
        Quad& quad = *stage.add<Sprite>()->add<Quad>(100, 100);
        // Weak, so that the test itself does not keep the quad alive.
        const std::weak_ptr<DisplayObject> memory = quad.weak_from_this();
        int calls = 0;

        arm(quad, [&] {
            ++calls;
            quad.parent()->dispose();
            quad.setX(1); // The caller finishes safely.
        });
        EXPECT_TRUE(user.settle());

        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(memory.expired());
    }
}

TEST_F(Lifetime, TheStageHearsTheEndOfATouchWhoseTargetIsGone) {
    const auto quad = stage.add<Quad>(100, 100);
    std::vector<TouchPhase> phases;
    stage.touched.connect({stage, [&](const Touch& touch) { phases.push_back(touch.phase); }});

    user.press({10, 10});
    // The test's pointer still holds the quad, but it has left the stage when the finger lifts.
    quad->dispose();
    user.release();

    EXPECT_EQ(phases, (std::vector{TouchPhase::Began, TouchPhase::Ended}));
}

} // namespace
} // namespace display
