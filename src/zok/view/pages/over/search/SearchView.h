#pragma once

#include "zok/view/Design.h"

namespace controls {
class Button;
class TextInput;
} // namespace controls

namespace zok {

/// The menu's search band. It takes a query once the searchable modules are loaded, and obeys two hidden
/// command words.
class SearchView final : public Sprite {
public:
    /// Its data is the query, a std::string.
    static constexpr std::string_view GOTO_SEARCH = "gotoSearch";

    [[nodiscard]] std::string text() const;
    void setText(std::string_view text);
    void destroy() { dispose(); }

protected:
    void build() override;

private:
    void preload();
    void onReady();
    void onFocusIn();
    void onFocusOut();
    void start();
    void alwaysRefresh();
    void repeatWelcome();

    std::shared_ptr<controls::TextInput> _input;
    std::shared_ptr<controls::Button> _icon;
};

} // namespace zok
