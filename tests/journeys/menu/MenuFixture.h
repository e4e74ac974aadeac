#pragma once

#include "controls/TextInput.h"
#include "support/app/AppRun.h"

namespace zok {

/// The app with a user who knows the way to the menu and its search band.
class MenuFixture : public test::AppTest {
protected:
    static constexpr const char* PROMPT = "Szukaj w aplikacji…";

    void openMenu() {
        user.pressMenu();
        ASSERT_TRUE(user.waitUntil([this] { return user.sees(PROMPT); }));
    }

    /// Leaves the input with the focus.
    void typeQuery(std::string_view query) {
        const auto input = user.findAll<controls::TextInput>().back();
        if (input->text() != PROMPT)
            input->setText("");
        user.tap(*input);
        user.type(query);
    }

    void search(std::string_view query) {
        typeQuery(query);
        user.pressEnter();
        user.settle();
    }
};

} // namespace zok
