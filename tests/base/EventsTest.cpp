/*
 * Checks how EventDispatcher calls its listeners and how callbacks end with their owners. A
 * Recorder is both the owner of a handler and the record of what it heard, so the order of calls
 * can be read from one string. Listeners may change or even destroy the dispatcher in the middle
 * of a dispatch.
 */
#include "base/EventDispatcher.h"

#include <gtest/gtest.h>

namespace base {
namespace {

struct Recorder : Owner {
    std::string heard;

    void first() { heard += '1'; }
    // Writes the event's data, so the character shows that the data arrived.
    void second(const Event& event) { heard += event.dataAs<char>(); }
};

TEST(Events, ListenersRunInOrderAndTheSameHandlerRegistersOnce) {
    EventDispatcher source;
    Recorder recorder;
    source.addEventListener("e", {&recorder, &Recorder::first});
    source.addEventListener("e", {&recorder, &Recorder::second});
    source.addEventListener("e", {&recorder, &Recorder::first});
    // Priority 1 puts this before the others, which have the default, though it is added last. The
    // repeated first() adds no second '1', hence "!12".
    source.addEventListener("e", {&recorder, [&] { recorder.heard += '!'; }}, 1);

    source.dispatchEvent("e", '2');
    EXPECT_EQ(recorder.heard, "!12");
}

TEST(Events, ADispatchSkipsWhoLeftAndWhoJoinedMeanwhile) {
    EventDispatcher source;
    Recorder meddler;
    Recorder leaver;
    Recorder joiner;
    // Runs in both dispatches. In the first, the leaver is removed before its turn and the joiner
    // comes too late; in the second, the joiner is heard once, although it is added again.
    source.addEventListener("e", {&meddler, [&] {
                                      source.removeEventListener("e", &leaver);
                                      source.addEventListener("e", {&joiner, &Recorder::first});
                                  }});
    source.addEventListener("e", {&leaver, &Recorder::first});

    source.dispatchEvent("e");
    EXPECT_EQ(leaver.heard + joiner.heard, "");
    source.dispatchEvent("e");
    EXPECT_EQ(leaver.heard + joiner.heard, "1");
}

TEST(Events, AListenerMayDestroyTheSource) {
    auto source = std::make_unique<EventDispatcher>();
    Recorder recorder;
    // The dispatcher is gone once this returns, so dispatchEvent() must neither touch it nor go on
    // to the next listener.
    source->addEventListener("e", {&recorder, [&] { source.reset(); }});
    source->addEventListener("e", {&recorder, &Recorder::first});

    source->dispatchEvent("e");
    EXPECT_EQ(recorder.heard, "");
}

TEST(Scope, CancelsWhatItOwnedSoFarAndEndsWithItsOuterOwner) {
    auto outer = std::make_unique<Owner>();
    Scope scope(outer.get());
    const Callback<> before{scope, [] {}};
    // Ends only the callbacks made so far; the scope can still own new ones, until its outer owner
    // goes.
    scope.cancel();
    const Callback<> after{scope, [] {}};

    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
    outer.reset();
    EXPECT_FALSE(after);
}

} // namespace
} // namespace base
