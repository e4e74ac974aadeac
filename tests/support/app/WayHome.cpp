/*
 * Checks that a user can get from the present page to the main page, into the guides and back, by
 * tapping alone. Each step starts where the one before it ended, and the first that fails ends the
 * walk.
 */
#include "support/app/WayHome.h"

#include "display/Image.h"
#include "display/TextField.h"

#include <random>

namespace test {
namespace {

constexpr const char* HOME_BUTTON = "EKRAN GŁÓWNY";
constexpr int MOST_TAPS = 300;

bool tapIfSeen(AppRun& run, const std::shared_ptr<display::DisplayObject>& object) {
    if (object)
        run.user.tapAt(object->stageBounds().center());
    return object != nullptr;
}

bool tapMenuButton(AppRun& run) {
    return tapIfSeen(run, run.user.findImage("headerMenuIco")) ||
           tapIfSeen(run, run.user.findImage("headerMenuIcoWhite"));
}

/// Not every page has a menu button, so the user tries whatever else there is until one comes up.
bool tapsHomeInMenu(AppRun& run) {
    // The default seed gives the same sequence on each run, so a failure can be repeated.
    std::minstd_rand engine;
    for (int tap = 0; tap < MOST_TAPS; ++tap) {
        if (AppRun::overPage() == "OverMenu" && tapIfSeen(run, run.user.findText(HOME_BUTTON))) {
            run.user.wait(2);
            if (AppRun::page() == "/MainPage" && AppRun::overPage().empty())
                return true;
        }
        // Taps 0, 1 and 2 go for the menu button and tap 3 for a random target, so a menu that
        // leads nowhere can't use up all the tries.
        const bool triesMenu = tap % 4 != 3;
        if (!triesMenu || !tapMenuButton(run)) {
            if (const auto targets = Driver::touchTargets(); !targets.empty())
                run.user.tapAt(targets[engine() % targets.size()].center());
        }
        run.user.wait(1.5);
    }
    return false;
}

bool tapLeadsTo(AppRun& run, const std::string& caption, const std::string& next) {
    // A message about something begun earlier may come between.
    return run.user.waitUntil([&] {
        tapIfSeen(run, run.user.findText(caption));
        run.user.wait(1.5);
        // Seeing `next` isn't enough: the tapped caption must also be gone, so two pages shown at
        // once don't count as arrival.
        return run.user.sees(next) && !run.user.sees(caption);
    });
}

} // namespace

testing::AssertionResult findsWayHome(AppRun& run) {
    const std::string from = AppRun::page();
    const std::string guides = zok::Model::getWord("BTN_ROZIVEVOI_I_PRZEWODNIKI");
    // `guides` serves twice: as the button to tap on the main page, and as the sign of being back
    // there.
    if (tapsHomeInMenu(run) && tapLeadsTo(run, guides, "EKO DOM") && tapLeadsTo(run, "POWRÓT", guides))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "coming from " << from << ", stuck on " << AppRun::page() << " under \"" << AppRun::overPage()
           << "\" with " << testing::PrintToString(run.user.texts());
}

} // namespace test
