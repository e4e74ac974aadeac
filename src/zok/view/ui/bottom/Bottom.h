#pragma once

#include "platform/Device.h"
#include "zok/view/ui/bottom/BottomBtn.h"

namespace zok {

/// The bar of the bottom edge: two direction buttons and, in shake mode, the shake button and detector.
class Bottom final : public Sprite {
public:
    [[nodiscard]] bool active() const { return _active; }
    /// Every write also reads the top-level entry's `directions` anew.
    void setActive(bool active);
    [[nodiscard]] bool shakerMode() const { return _shakerMode; }
    void setShakerMode(bool on);

    [[nodiscard]] BottomBtnLeft& leftBtn() const { return *_leftBtn; }
    [[nodiscard]] BottomBtnRight& rightBtn() const { return *_rightBtn; }

    /// The address of a random item of the section, other than the one shown. It tries only twice.
    [[nodiscard]] static std::optional<std::string> getRandomSubPage();
    void addPexs();

protected:
    void build() override;

private:
    void changeBtns();
    void hideBar();
    void addShakeBtn();
    void startDetector();
    void stopDetector();
    void onAcceleration(const platform::Acceleration& acceleration);
    void onShake();

    double _height = 0;
    std::shared_ptr<BottomBtnLeft> _leftBtn;
    std::shared_ptr<BottomBtnRight> _rightBtn;
    std::shared_ptr<DisplayObject> _shakeBtn;
    std::shared_ptr<DisplayObject> _pexs;
    bool _active = false;
    bool _shakerMode = false;
    /// The calm readings still to come before a shake counts as over; -1 while there is none.
    int _shakeCounter = -1;
    base::Scope _detector{this};
};

} // namespace zok
