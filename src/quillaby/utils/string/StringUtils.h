#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillaby {

/// An argument that takes any text, present or absent: a literal, a string, a view or an optional one.
using OptionalText = std::optional<std::string_view>;

/// The text rules that decide what the user sees and what input is accepted.
struct StringUtils {
    /// False for no text, the empty text and exactly "0", "false", "no" and "undefined".
    [[nodiscard]] static bool stringToBoolean(OptionalText text);

    /// Binds each one-letter word to the next with a no-break space, so that it never ends a line.
    [[nodiscard]] static std::string moveOneLetterWordsToNewLine(std::string_view text);

    /// Whether a lower-case e-mail address stands anywhere in the text. Takes linear time.
    [[nodiscard]] static bool checkEmail(OptionalText text);
};

} // namespace quillaby
