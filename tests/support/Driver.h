#pragma once

#include "display/Stage.h"
#include "support/FakePlatform.h"

#include <functional>
#include <string>
#include <vector>

namespace display {
class Image;
class TextField;
} // namespace display

namespace test {

/// Acts on the stage as a user would: it sees only what is on screen, and its taps go through hit
/// testing, so a covered button fails the test. Times are in seconds.
///
/// A text matches when it is equal, a no-break space counting as a space.
class Driver {
public:
    explicit Driver(FakePlatform& platform) : _platform(platform) {}

    void wait(double seconds) { _platform.advance(seconds * 1000); }
    /// Waits until nothing loads, nothing moves and no delay of up to a second is pending.
    /// False when that does not come about, as with a loading indicator that spins on.
    bool settle();
    /// False when the condition did not come to hold in that time.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 15);

    /// Every text on screen, from back to front.
    [[nodiscard]] std::vector<std::string> texts() const;
    [[nodiscard]] bool sees(std::string_view text) const { return findText(text) != nullptr; }
    [[nodiscard]] bool seesPart(std::string_view part) const;
    /// The topmost match on screen, or null.
    [[nodiscard]] std::shared_ptr<display::TextField> findText(std::string_view text) const;
    [[nodiscard]] std::shared_ptr<display::Image> findImage(std::string_view texture) const;
    /// Everything of that class in the tree, on screen or not, from back to front.
    template <typename T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> findAll() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& object : everything()) {
            if (auto match = std::dynamic_pointer_cast<T>(object))
                found.push_back(std::move(match));
        }
        return found;
    }
    [[nodiscard]] static bool isOnScreen(const display::DisplayObject& object);
    /// For everything that listens to touches and is not covered, the area in which it shows.
    [[nodiscard]] static std::vector<base::Rect> touchTargets();

    /// Turns the mouse wheel until the text is on screen and uncovered.
    void scrollTo(std::string_view text);

    // None of the gestures waits for what it sets off.
    void tap(std::string_view text);
    void tapImage(std::string_view texture);
    void tap(const display::DisplayObject& object);
    void tapAt(base::Point place);
    /// Slowly, and coming to rest before the finger lifts.
    void drag(base::Point from, base::Point distance);
    /// Fast, and lifting in full motion.
    void flick(base::Point from, base::Point distance);

    /// The steps of a gesture, for looking at the stage in the middle of one. Each takes a frame or more.
    void press(base::Point place, int finger = 0);
    void moveTo(base::Point place, int frames = 1, int finger = 0);
    void release(int finger = 0);

    /// Into the input that has the focus.
    void type(std::string_view text);
    void pressEnter();
    void pressBack() { pressKey(platform::KeyPress::BACK); }
    void pressMenu() { pressKey(platform::KeyPress::MENU); }
    void pressKey(int code);
    void shake();

    [[nodiscard]] base::Point center() const { return display::stage().stageRect().center(); }
    /// The middle of where the text shows, for a gesture that begins on it.
    [[nodiscard]] base::Point placeOf(std::string_view text) const;

private:
    [[nodiscard]] static display::Sprite::Children everything();
    void waitOneFrame() { _platform.advance(_platform.window.frameMs); }

    FakePlatform& _platform;
    std::map<int, base::Point> _fingers;
};

} // namespace test
