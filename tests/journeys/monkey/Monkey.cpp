/*
 * Drives the app with random events and checks that it survives them. act() draws a weighted
 * action, performs it, waits a little and notes what is on the stage; checkHealth() lifts the
 * fingers, finds the way home and looks for leftovers. The choices are drawn from _dice, so the
 * same seed repeats a run as long as the order of the draws stays the same. The failure messages
 * quote _events, while _objectsSeen holds weak references for finding leaks and _classesReached
 * steers the leaps to pages not yet seen.
 */
#include "journeys/monkey/Monkey.h"

#include "base/Text.h"
#include "quillaby/framework/view/pageManager/Page.h"
#include "support/app/WayHome.h"

#include <algorithm>

namespace test {
namespace {

using base::Point;
using platform::TouchPhase;
using quillaby::Entry;
using zok::Model;

/// With the chrome and the shell, the home page has about half as many.
constexpr std::size_t MOST_OBJECTS_AT_HOME = 300;

/// For the page classes that the shipped registry has no use for.
constexpr const char* SPARE_PAGES = R"(
    <page url="OldHello" className="Welcome_0" noMoves="1" txt="WITAJ">
      <arrowBtn url="OldPhone"/><skipBtn caption="DALEJ" url="OldPhone"/>
      <directions><toRight url="OldPhone"/></directions>
    </page>
    <page url="OldPhone" className="Welcome_Phone" noMoves="1" txt="TELEFON">
      <inputRect inputTxt="numer" keyboardType="number"/><checkBox>Zgoda</checkBox>
      <goBtn caption="ZAPISZ"/><skipBtn caption="POMIŃ" url="MainPage"/>
    </page>
    <page url="Empty" className="LunvarItem"><header><menu/></header></page>)";

// A braced list is evaluated from left to right, so the draws keep a fixed order. Android is
// listed twice and so comes up about two times in three.
PlatformOptions somePhone(Dice& dice) {
    // A notification is followed only on the first date, and each of the others has its own home page.
    return {.screen =
                dice.pick<base::Size>({{320, 480}, {480, 800}, {640, 1136}, {1080, 2340}, {1536, 2048}}),
            .system = dice.pick({System::Android, System::Android, System::Ios}),
            .seed = dice.roll(),
            .date = dice.pick<platform::LocalTime>({{.year = 2015, .month = 3, .day = 1},
                                                    {.year = 2027, .month = 3, .day = 27, .hour = 20},
                                                    {.year = 2027, .month = 4, .day = 30, .hour = 23},
                                                    {.year = 2027, .month = 7, .day = 1}})};
}

/// The pages of both layers with the items loaded so far, but for two that only the app may open.
std::vector<std::pair<std::string_view, Entry>> allPages() {
    std::vector<std::pair<std::string_view, Entry>> pages;
    for (const std::string_view layer : {zok::MAIN_LAYER, zok::OVER_LAYER}) {
        for (const Entry& section : Model::getStructureData(layer)->asArray()) {
            if (section->url != "Preloader" && section->url != "OverMenu")
                pages.emplace_back(layer, section);
            // One child stands for its section, which keeps long lists from crowding the other
            // pages out of a draw.
            if (const auto items = section->childrensArray(); !items.empty())
                pages.emplace_back(layer, items.back());
        }
    }
    return pages;
}

// An empty address or the preloader means that the start is still under way.
bool hasStarted() {
    return !AppRun::page().empty() && AppRun::page() != "/Preloader";
}

} // namespace

// somePhone() draws from _dice while _run is being built, so _dice has to be declared before _run
// in the class.
Monkey::Monkey(unsigned seed) : _dice(seed), _run(somePhone(_dice)) {
    _platform.window.frameMs = 100;
    // The spare pages must be known before the launch for the leaps to find them.
    _run.addPages(SPARE_PAGES);
    _run.launch();
}

Monkey::~Monkey() {
    _run.quit();
    // The set holds weak pointers, so whatever has not expired after quit() is still owned by
    // something else. EXPECT is used because a fatal assertion cannot stand in a destructor.
    EXPECT_EQ(std::ranges::count_if(_objectsSeen, [](const auto& object) { return !object.expired(); }), 0)
        << "display objects outlive the app";
}

void Monkey::act() {
    const Action action = chooseAction();
    // Noted before the action runs, so that a failure inside it already finds the event in the
    // list, along with the pages it began on.
    _events.push_back(base::concat(action.name, " on ", AppRun::page(), ' ', AppRun::overPage()));
    (this->*action.perform)();
    // Three of the seven choices are zero, so events often follow each other without a pause, in
    // the middle of a transition.
    _user.wait(_dice.pick({0.0, 0.0, 0.0, 0.05, 0.2, 0.5, 1.0}));
    // The app may have ended itself during the action; it is launched again before anything looks
    // at its pages.
    if (_platform.device.exited)
        restart();
    lookAround();
}

// An action that cannot be done now gets the weight 0. type(), leaveEditor() and browse() rely on
// this, as they use the editor or the web view without a check of their own.
Monkey::Action Monkey::chooseAction() {
    const bool editing = _platform.nativeViews.textEditor();
    const Action actions[] = {
        {"tap", 420, &Monkey::tap},
        {"double tap", 40, &Monkey::doubleTap},
        {"drag", 70, &Monkey::drag},
        {"flick", 90, &Monkey::flick},
        {"another finger", 80, &Monkey::useAnotherFinger},
        {"mouse", 30, &Monkey::useMouse},
        {"typing", editing ? 1500U : 0, &Monkey::type},
        {"leaving the editor", editing ? 300U : 0, &Monkey::leaveEditor},
        {"key", 25, &Monkey::pressKey},
        {"shake", 15, &Monkey::shake},
        {"web page", _platform.nativeViews.webView() ? 600U : 0, &Monkey::browse},
        {"service", 40, &Monkey::answerForService},
        {"leap", hasStarted() ? 40U : 0, &Monkey::leapToPage},
        {"background", 10, &Monkey::visitBackground},
        {"idling", 20, &Monkey::idle},
        {"changed world", 20, &Monkey::changeWorld},
        {"restart", 2, &Monkey::restart},
    };
    std::size_t total = 0;
    Action chosen{};
    for (const Action& action : actions) {
        // Each action replaces the earlier choice with the chance weight / total so far, which
        // leaves every action with its share of the final sum. After "tap" with 420 and "double
        // tap" with 40, the second is chosen in 40 of 460 cases. A weight of 0 can never win,
        // since no unsigned number is below it. The first weight must not be 0, because below(0)
        // would divide by zero.
        total += action.weight;
        if (_dice.below(total) < action.weight)
            chosen = action;
    }
    return chosen;
}

void Monkey::lookAround() {
    for (const std::string_view layer : {zok::MAIN_LAYER, zok::OVER_LAYER}) {
        for (const quillaby::PageManager* manager : Model::PMS()[std::string(layer)]) {
            // A manager that is null counts as one without children.
            for (const auto& child : manager ? manager->children() : display::Sprite::Children()) {
                if (const auto* page = dynamic_cast<const quillaby::Page*>(child.get()))
                    _classesReached.insert(page->data()->className);
            }
        }
    }
    // Only some rounds walk the whole stage, so objects that come and go in between are missed.
    // Expired entries are dropped first, which keeps the set from growing through a long run.
    if (_dice.oneIn(4)) {
        std::erase_if(_objectsSeen, [](const auto& object) { return object.expired(); });
        for (const auto& object : _user.findAll<display::DisplayObject>())
            _objectsSeen.insert(object);
    }
}

void Monkey::checkHealth() {
    // Coarse frames get through the long waits below in fewer steps; the former length is put back
    // after them.
    const double frameMs = std::exchange(_platform.window.frameMs, 250);
    // useAnotherFinger() may have left these fingers down, and they would disturb the taps on the
    // way home.
    for (const int finger : {1, 2})
        _user.release(finger);
    ASSERT_TRUE(_user.waitUntil(hasStarted)) << "the app does not start";
    // Android's menu key also works on pages without the button that closes the menu.
    if (AppRun::overPage() == "OverMenu")
        _user.pressBack();
    ASSERT_TRUE(findsWayHome(_run)) << recentEvents();

    // Long enough for the last request to give up what it holds.
    _user.wait(20);
    _platform.window.frameMs = frameMs;
    // The app is at home and at rest now, so an object seen earlier should be on the stage or
    // gone. One that is alive but off the stage is still held by somebody.
    for (const auto& seen : _objectsSeen) {
        if (const auto object = seen.lock(); object && !object->isOnStage()) {
            // Through a reference to the polymorphic base, typeid names the object's real class.
            const display::DisplayObject& kept = *object;
            FAIL() << "a " << typeid(kept).name() << " is kept off the stage" << recentEvents();
        }
    }
    EXPECT_LE(_user.findAll<display::DisplayObject>().size(), MOST_OBJECTS_AT_HOME);
    // These values belong to the whole app, so a page or popup that left without resetting them
    // would affect the pages after it.
    EXPECT_EQ(zok::AppModel::aplaPrc(), 0) << recentEvents();
    EXPECT_FALSE(zok::AppModel::backCaptured() || zok::AppModel::shakerMode()) << recentEvents();
    EXPECT_FALSE(_platform.nativeViews.webView() || _platform.nativeViews.textEditor());
    EXPECT_TRUE(
        std::ranges::none_of(_platform.audio.sounds, [](const auto& sound) { return sound->playing; }));
}

bool Monkey::hasReachedEveryClass() const {
    // The start is checked first, so the class registry is not consulted before the app is up.
    return hasStarted() && classesNotReached().empty();
}

std::set<std::string> Monkey::classesNotReached() const {
    std::set<std::string> names;
    for (const std::string_view layer : {zok::MAIN_LAYER, zok::OVER_LAYER}) {
        for (const auto& [name, pageClass] : *Model::getPageManagerClasses(layer)) {
            if (!_classesReached.contains(name))
                names.insert(name);
        }
    }
    return names;
}

std::string Monkey::recentEvents() const {
    // With fewer than 25 events the count is cut to what there is: 7 events give 7, and the first
    // iterator stays inside the list.
    const auto shown = std::min<std::ptrdiff_t>(25, std::ssize(_events));
    return "\nafter\n  " + base::join({_events.end() - shown, _events.end()}, "\n  ");
}

Point Monkey::anywhere() {
    const base::Size screen = _platform.window.size();
    // The braces fix the order of the two draws, x before y, so a seed gives the same point with
    // any compiler.
    return {_dice.between(0, screen.width), _dice.between(0, screen.height)};
}

Point Monkey::somewhereTouchable() {
    std::vector<base::Rect> targets = Driver::touchTargets();
    // The header only ever leads away, and a form takes many taps in a row.
    if (!_dice.oneIn(4))
        std::erase_if(targets,
                      [](const base::Rect& area) { return area.center().y < zok::AppModel::headerHeight(); });
    // The test for an empty list also protects the pick below, which needs at least one target.
    // One touch in eight ignores the targets and may land on nothing.
    if (targets.empty() || _dice.oneIn(8))
        return anywhere();
    const base::Rect area = _dice.pick(targets);
    return {_dice.between(area.x, area.right()), _dice.between(area.y, area.bottom())};
}

Point Monkey::someDistance() {
    const Point distance = anywhere() * _dice.pick({-1.0, 1.0});
    // A quarter of the distances shrink to 3 per cent, at most 14.4 pixels across on a screen 480
    // wide. The others run along one axis or both, up to the size of the screen.
    return _dice.pick<Point>({{distance.x, 0}, {0, distance.y}, distance, distance * 0.03});
}

void Monkey::tap() {
    _user.tapAt(somewhereTouchable());
}

void Monkey::doubleTap() {
    // The place is drawn once, so the second tap hits the same spot even if the first has changed
    // the screen.
    const Point place = somewhereTouchable();
    _user.tapAt(place);
    _user.tapAt(place);
}

void Monkey::drag() {
    _user.press(somewhereTouchable());
    for (std::size_t turns = 1 + _dice.below(3); turns > 0; --turns)
        _user.moveTo(anywhere(), 4);
    // The finger rests before it lifts, which sets a drag apart from a flick.
    _user.wait(0.15);
    _user.release();
}

void Monkey::flick() {
    // The start is drawn in a statement of its own, because C++ leaves the order of function
    // arguments open and the draws could otherwise swap.
    const Point from = somewhereTouchable();
    _user.flick(from, someDistance());
}

/// Such a finger may stay down through the events that follow.
void Monkey::useAnotherFinger() {
    const int finger = _dice.pick({1, 2});
    // Presses and releases each take two of the six cases, a move and a cancellation one each.
    // Nobody tracks which finger is down, so releases without a press and repeated presses are
    // among the events.
    switch (_dice.below(6)) {
    case 0:
    case 1:
        return _user.press(somewhereTouchable(), finger);
    case 2:
        return _user.moveTo(anywhere(), 2, finger);
    case 3:
        return _platform.window.touched.emit({finger, TouchPhase::Cancelled, anywhere()});
    default:
        return _user.release(finger);
    }
}

void Monkey::useMouse() {
    const Point place = somewhereTouchable();
    // One time in five the pointer leaves the window; the wheel still turns at that place
    // afterwards.
    _platform.window.touched.emit({0, _dice.oneIn(5) ? TouchPhase::Left : TouchPhase::Hover, place});
    _platform.window.wheelTurned.emit(place, someDistance().y);
}

std::string Monkey::plausibleText(platform::SoftKeyboard keyboard) {
    switch (keyboard) {
    case platform::SoftKeyboard::Email:
        return base::concat("ala", _dice.below(4), "@example.org");
    case platform::SoftKeyboard::Number:
        return "600100200";
    default:
        // Among the words are queries that give hits and the two commands of the search band,
        // which blind typing would hardly produce.
        return _dice.pick({"Łucja Żak", "ryb", "woda", "eko", "nie", "jabłk", "certyfikat", "morświn", "karp",
                           "przepis", "trelkos", "pludo"});
    }
}

void Monkey::type() {
    FakeTextEditor& editor = *_platform.nativeViews.textEditor();
    // One time in six the text is typed into what is there, cut to 20 UTF-16 units; otherwise the
    // whole content is replaced.
    if (_dice.oneIn(6))
        editor.type(base::utf16Prefix(oddText(_dice), 20));
    else
        editor.replaceText(_dice.oneIn(5) ? oddText(_dice) : plausibleText(editor.options.keyboard));
    // The editor is looked up again, since the text just entered may have closed it and the
    // reference above may no longer hold.
    if (_platform.nativeViews.textEditor() && _dice.oneIn(2))
        _user.pressEnter();
}

void Monkey::leaveEditor() {
    _platform.nativeViews.textEditor()->dismiss();
}

void Monkey::pressKey() {
    using platform::KeyPress;
    // The keys are listed twice, so a letter comes up about one time in five. It is drawn even
    // when it is not chosen.
    _user.pressKey(_dice.pick<int>({KeyPress::BACK, KeyPress::BACK, KeyPress::MENU, KeyPress::MENU,
                                    'A' + static_cast<int>(_dice.below(26))}));
}

void Monkey::shake() {
    _user.shake();
}

void Monkey::browse() {
    _platform.nativeViews.webView()->navigate(
        "https://bank.example/" +
        _dice.pick<std::string>({"success", "success", "fail", "fail?success", oddText(_dice)}));
}

void Monkey::answerForService() {
    using platform::SocialOutcome;
    switch (_dice.below(6)) {
    case 0:
        return _platform.push.tokenGiven.emit(oddText(_dice));
    case 1:
        return _dice.oneIn(2) ? _platform.push.refused.emit("1", "no")
                              : _platform.push.notificationOpened.emit({});
    case 2:
        // A copy is walked, because a sound that finishes may make the app start or drop another
        // and so change the list.
        for (const auto& sound : std::vector(_platform.audio.sounds))
            sound->finish();
        return;
    default:
        // The range ends at TweetFailed, so an outcome added after it in the enumeration would not
        // be drawn until this line changes.
        constexpr auto OUTCOMES = static_cast<std::size_t>(SocialOutcome::TweetFailed) + 1;
        return _platform.social.outcome.emit(static_cast<SocialOutcome>(_dice.below(OUTCOMES)));
    }
}

/// Chance alone would seldom find the pages that lie deep, so those not yet seen come first.
void Monkey::leapToPage() {
    auto pages = allPages();
    auto unseen = pages;
    std::erase_if(unseen,
                  [this](const auto& page) { return _classesReached.contains(page.second->className); });
    // When no class is left unseen, the draw goes back to the full list and the leaps go on.
    const auto [layer, entry] = _dice.pick(unseen.empty() ? pages : unseen);
    std::string address = entry->fullUrl;
    if (_dice.oneIn(4)) {
        address += _dice.pick({"?id=", "?item=", "?back=", "?type=", "?month=1&monthnum="});
        // Encoding keeps odd characters such as & or # inside the value instead of letting them
        // split the address.
        address += base::percentEncode(oddText(_dice));
    }
    Model::getURL(address, layer);
    // The app only ever passes through a blank page.
    if (layer == zok::MAIN_LAYER && entry->className.starts_with("Blank")) {
        _user.wait(_dice.between(0, 1));
        // The blank page is noted here, because the next openPage() leads away from it before
        // act() looks around.
        lookAround();
        zok::openPage(_dice.pick({"Guides", "FruitsListPage", "EkoDomWoda"}));
    }
}

void Monkey::visitBackground() {
    _platform.window.deactivated.emit();
    // A service may also answer while the app is in the background.
    if (_dice.oneIn(3))
        answerForService();
    _user.wait(_dice.pick({0.0, 1.0, 20.0}));
    _platform.window.activated.emit();
}

void Monkey::idle() {
    _user.wait(_dice.between(1, 6));
}

void Monkey::changeWorld() {
    _network.changeMood();
    // Mostly a slow phone, whose few frames leave the time for more events.
    _platform.window.frameMs =
        _dice.oneIn(16) ? FakeWindow::FRAME_MS : _dice.pick({50.0, 100.0, 150.0, 250.0});
    // Each fault and each ability is drawn anew, so what failed after one change may work again
    // after the next.
    for (bool* fault : {&_platform.files.writes.failAll, &_platform.localStore.writes.failAll,
                        &_platform.pictures.galleryFails, &_platform.device.clipboardFails})
        *fault = _dice.oneIn(8);
    for (bool* ability : {&_platform.audio.hasFreeChannel, &_platform.social.facebookSupported,
                          &_platform.social.authenticated, &_platform.social.graphDialogAvailable,
                          &_platform.social.tweetSheetAvailable})
        *ability = !_dice.oneIn(4);
    if (_dice.oneIn(10))
        _platform.clock.setDate(somePhone(_dice).date);
}

void Monkey::restart() {
    _run.quit();
    // The fakes outlive the app, so these leftovers are cleared by hand. With exited still set,
    // act() would restart the app after every event.
    _platform.device.exited = false;
    _platform.audio.sounds.clear();
    _run.launch();
}

} // namespace test
