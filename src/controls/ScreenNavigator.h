#pragma once

#include "display/Sprite.h"

#include <functional>
#include <map>
#include <string>

namespace controls {

/// Shows one screen at a time, made anew each time. A screen slides in from the right, or from the left
/// when it is the one that the present screen was reached from; the first appears at once.
class ScreenNavigator : public display::Sprite {
public:
    using Screen = std::shared_ptr<DisplayObject>;

    void addScreen(std::string_view id, std::function<Screen()> make);
    /// Cuts a running slide short. Asking for the active screen, or an unknown one, does nothing.
    void showScreen(std::string_view id);

    [[nodiscard]] const Screen& activeScreen() const { return _active; }
    /// Empty before the first screen.
    [[nodiscard]] std::string activeScreenId() const { return _way.empty() ? "" : _way.back(); }

private:
    void slide(double distance);
    void finishSlide();

    std::map<std::string, std::function<Screen()>, std::less<>> _factories;
    /// The screens that led to the active one, which is the last.
    std::vector<std::string> _way;
    Screen _active;
    Screen _leaving;
    base::Scope _slide{this};
};

} // namespace controls
