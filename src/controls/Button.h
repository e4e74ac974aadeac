#pragma once

#include "controls/Alignment.h"
#include "controls/Control.h"
#include "controls/TapTracker.h"

namespace controls {

enum class IconPosition {
    Left,
    Right,
    /// At the button's right end, wherever the label stands.
    FarRight,
};

struct ButtonOptions {
    /// An extent left out is that of the skin, or of the padded content when that is larger.
    std::optional<double> width;
    std::optional<double> height;

    /// Skins are stretched over the whole button. A state without one shows `skin`.
    Skin skin;
    Skin pressedSkin;
    Skin selectedSkin;
    Skin disabledSkin;

    /// A label too long for the given width wraps, and shrinks when the height is given too.
    std::string label;
    display::TextFormat format;
    std::optional<display::Color> pressedColor;

    Skin icon;
    Skin selectedIcon;
    IconPosition iconPosition = IconPosition::Left;
    /// Between the label and the icon.
    double gap = 0;

    Padding padding;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
};

/// A skin, a label and an icon that send the bubbling "triggered" on a tap, and "change" when they are
/// selected or deselected. Children that a subclass adds lie on top and take no touches of their own.
class Button : public Control {
public:
    explicit Button(ButtonOptions options = {});

    [[nodiscard]] const ButtonOptions& options() const { return _options; }
    /// Replaces the whole look; an extent left out stays as it was given before.
    void setOptions(ButtonOptions options);

    [[nodiscard]] const std::string& label() const { return _options.label; }
    void setLabel(std::string label);
    void setIcon(Skin icon);
    void setPadding(const Padding& padding);

    [[nodiscard]] bool isPressed() const { return _tap.isPressed(); }
    [[nodiscard]] bool isSelected() const { return _selected; }
    virtual void setSelected(bool selected);

    [[nodiscard]] DisplayObject* hitTest(base::Point point) override { return DisplayObject::hitTest(point); }

protected:
    /// Every step of every touch on the button while it is enabled.
    virtual void onTouch(const display::Touch& touch);
    /// What a tap does.
    virtual void trigger();

    [[nodiscard]] base::Size measure() override;
    void layOut() override;
    void onEnabledChanged() override;
    void onChildBoundsChanged(DisplayObject& child) override;

private:
    void replaceParts(const ButtonOptions& old);
    void showState();
    void fitLabel();
    [[nodiscard]] const Skin& currentSkin() const;
    [[nodiscard]] base::Size iconSize() const;
    /// The icon's width, and the gap when there is a label beside it.
    [[nodiscard]] double iconRoom() const;

    ButtonOptions _options;
    base::Size _skinSize;
    std::shared_ptr<display::TextField> _label;
    TapTracker _tap{*this};
    bool _selected = false;
};

} // namespace controls
