#pragma once

#include "controls/TextInput.h"

namespace zok {

/// The framed one-line input of every form. Its frame shows whether it has the focus or failed a test.
class FormInput final : public controls::TextInput {
public:
    struct Options {
        /// In pixels; the sizes after it are in design units.
        double width = 0;
        double height = 90;
        double fontSize = 32;
        double promptSize = 40;
        std::string prompt;
        std::string text;
        platform::SoftKeyboard keyboard = platform::SoftKeyboard::Default;
    };

    explicit FormInput(Options options);

    /// Whether the text has that many characters and, in an e-mail input, is an address. If not, the
    /// frame turns red until the focus next changes.
    [[nodiscard]] bool validate(std::size_t minLength = 0);

private:
    void showFocus();
    void setFrame(std::string_view name);

    bool _isEmail;
};

} // namespace zok
