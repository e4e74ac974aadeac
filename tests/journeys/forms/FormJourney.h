#pragma once

#include "controls/CheckBox.h"
#include "display/Image.h"
#include "support/app/AppRun.h"
#include "zok/utils/data/AppData.h"
#include "zok/view/ui/input/FormInput.h"

namespace test {

/// The app, with a user who fills in forms. Inputs and check boxes are counted from the top.
class FormJourney : public AppTest {
protected:
    using Texts = std::vector<std::string>;

    void fillIn(std::size_t input, std::string_view text) {
        user.tap(*inputs().at(input));
        ASSERT_TRUE(platform.nativeViews.textEditor()) << "input " << input << " is locked";
        platform.nativeViews.textEditor()->replaceText(text);
        user.pressEnter();
    }

    void tick(std::size_t box) { user.tap(*user.findAll<controls::CheckBox>().at(box)); }

    /// Waits for the message, and closes it with the back key.
    void dismissMessage(std::string_view key) {
        ASSERT_TRUE(user.waitUntil([&] { return seesMessage(key); })) << key;
        goBack();
    }

    [[nodiscard]] std::vector<std::shared_ptr<zok::FormInput>> inputs() const {
        return user.findAll<zok::FormInput>();
    }

    [[nodiscard]] Texts typed() const {
        Texts texts;
        for (const auto& input : inputs())
            texts.push_back(input->text());
        return texts;
    }

    [[nodiscard]] bool shows(std::string_view texture) const { return user.findImage(texture) != nullptr; }
    [[nodiscard]] static zok::AppData& record() { return *zok::AppModel::appData(); }
};

} // namespace test
