#pragma once

#include "zok/view/Design.h"

namespace zok {

class HeaderBackBtn;
class ImageBtn;

/// The bar of the top edge: title, back, help and menu buttons. It also decides what "back" does.
/// A part that the page does not want is parked just above the screen.
class Header final : public Sprite {
public:
    /// Takes the `header` element of a top-level entry; none hides everything.
    void setData(const Xml& header);
    /// Shows the text as it is, without a look into the language file.
    void setTitle(std::string_view text);
    /// Gives the menu button the icon that reads on what lies beneath it.
    void checkMenuBtn();

    [[nodiscard]] bool bgActive() const { return _bgActive; }
    [[nodiscard]] bool menuActive() const { return _menuActive; }
    void setBgActive(bool active);
    void setBackActive(bool active);
    void setMenuActive(bool active);
    void setHelpActive(bool active);
    void setTitleActive(bool active);

    /// Whether the home page is fully there, so that a double press of back may quit.
    bool homeReady = true;

protected:
    void build() override;

private:
    void onBack();
    void onOverViewChanged();
    void toggleMenu();
    void setMenuIcon(DataObject data, bool dark);
    [[nodiscard]] DataObject dataOf(std::string_view part) const;

    Xml _data;
    std::shared_ptr<Quad> _bar;
    std::shared_ptr<TextField> _title;
    std::shared_ptr<HeaderBackBtn> _backBtn;
    std::shared_ptr<ImageBtn> _menuBtn;
    std::shared_ptr<ImageBtn> _helpBtn;
    bool _bgActive = false;
    bool _backActive = false;
    bool _menuActive = false;
    bool _helpActive = false;
    double _lastHomeBackMs = 0;
};

} // namespace zok
