#pragma once

#include "base/Xml.h"
#include "controls/ScreenNavigator.h"

namespace zok {

class FishesData;

/// Switches between the guide's menu and one fish. While a fish is shown, it captures the back button.
class FishesScreens final : public controls::ScreenNavigator {
public:
    static constexpr std::string_view MAIN_MENU = "mainMenu";
    static constexpr std::string_view CONTENT_SCREEN = "contentScreen";

    explicit FishesScreens(std::shared_ptr<const FishesData> module) : _module(std::move(module)) {}

    /// Forgets the fish and gives the back button back for good. The present screen stays in view.
    void close();
    void destroy();

protected:
    void build() override;

private:
    [[nodiscard]] Screen makeMenu();
    /// None when the address names no fish.
    [[nodiscard]] base::Xml addressedFish() const;
    void showFish(const base::Xml& fish);
    void showMenu();

    std::shared_ptr<const FishesData> _module;
    base::Scope _whileOpen{this};
};

} // namespace zok
