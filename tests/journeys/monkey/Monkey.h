#pragma once

#include "journeys/monkey/MoodyNetwork.h"
#include "support/app/AppRun.h"

#include <set>

namespace test {

/// Uses the app at random, without waiting for anything to finish. The seed decides all: the phone, the
/// date, the network and every event.
class Monkey {
public:
    explicit Monkey(unsigned seed);
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    ~Monkey();

    /// One event, such as a tap, a drag or a key, and the pause after it.
    void act();
    /// Fails the test if the app is stuck, or holds on to display objects that it no longer shows.
    void checkHealth();

    [[nodiscard]] bool hasReachedEveryClass() const;
    /// The registered page classes that have not been on the stage yet.
    [[nodiscard]] std::set<std::string> classesNotReached() const;
    /// What it did last, and where.
    [[nodiscard]] std::string recentEvents() const;

private:
    struct Action {
        const char* name;
        std::size_t weight;
        void (Monkey::*perform)();
    };

    [[nodiscard]] Action chooseAction();
    [[nodiscard]] base::Point anywhere();
    [[nodiscard]] base::Point somewhereTouchable();
    [[nodiscard]] base::Point someDistance();
    [[nodiscard]] std::string plausibleText(platform::SoftKeyboard keyboard);
    void lookAround();

    void tap();
    void doubleTap();
    void drag();
    void flick();
    void useAnotherFinger();
    void useMouse();
    void type();
    void leaveEditor();
    void pressKey();
    void shake();
    void browse();
    void answerForService();
    void leapToPage();
    void visitBackground();
    void idle();
    void changeWorld();
    void restart();

    Dice _dice;
    AppRun _run;
    FakePlatform& _platform = _run.platform;
    Driver& _user = _run.user;
    MoodyNetwork _network{_platform.network, _dice};

    std::vector<std::string> _events;
    std::set<std::string> _classesReached;
    std::set<std::weak_ptr<display::DisplayObject>, std::owner_less<>> _objectsSeen;
};

} // namespace test
