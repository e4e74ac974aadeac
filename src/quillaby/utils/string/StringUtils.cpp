/*
 * Decides by plain character scans which texts count as true, where a line may break and whether a
 * text contains an e-mail address. The address check goes from one at sign to the next, looking
 * one character back for the local part and forward, label by label, for a domain. Capitals match
 * in neither place.
 */
#include "quillaby/utils/string/StringUtils.h"

#include "base/Text.h"

#include <algorithm>
#include <array>

namespace quillaby {
namespace {

constexpr std::array FALSE_TEXTS{"", "0", "false", "no", "undefined"};
constexpr std::array LONG_TOP_LEVEL_DOMAINS{"com",  "org",  "net",  "edu",  "gov",  "mil",  "biz",
                                            "info", "mobi", "name", "aero", "asia", "jobs", "museum"};

bool isAmong(const auto& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool isLowerCase(char c) {
    return c >= 'a' && c <= 'z';
}

bool isLabelCharacter(char c) {
    return isLowerCase(c) || (c >= '0' && c <= '9') || c == '-';
}

bool isLocalPartCharacter(char c) {
    return isLabelCharacter(c) || base::contains("!#$%&'*+/=?^_`{|}~", {&c, 1});
}

bool isWordCharacter(char c) {
    return isLowerCase(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string_view leadingRun(std::string_view text, bool (*belongs)(char)) {
    return {text.begin(), std::ranges::find_if_not(text, belongs)};
}

bool startsWithTopLevelDomain(std::string_view text) {
    // Capitals, digits and underscores belong to the word, so "com1" is not taken for "com".
    const std::string_view word = leadingRun(text, isWordCharacter);
    return (word.size() == 2 && std::ranges::all_of(word, isLowerCase)) ||
           isAmong(LONG_TOP_LEVEL_DOMAINS, word);
}

/// Never reads past the next at sign, which keeps the whole search linear.
bool startsWithDomain(std::string_view text) {
    // For "mail.example.com" the first round takes "mail" and its dot, "example" is no top-level
    // domain, and the second round stops at "com".
    do {
        const std::string_view label = leadingRun(text, isLabelCharacter);
        text.remove_prefix(label.size());
        if (label.empty() || label.starts_with('-') || label.ends_with('-') || !text.starts_with('.'))
            return false;
        text.remove_prefix(1);
    } while (!startsWithTopLevelDomain(text));
    return true;
}

} // namespace

bool StringUtils::stringToBoolean(OptionalText text) {
    return text && !isAmong(FALSE_TEXTS, *text);
}

std::string StringUtils::moveOneLetterWordsToNewLine(std::string_view text) {
    std::string bound;
    for (auto space = text.find(' '); space != text.npos; space = text.find(' ')) {
        const std::string_view word = text.substr(0, space);
        bound += word;
        // Counted in UTF-16 units, a letter such as "ż" has length 1 despite its two bytes; an
        // empty word between two spaces has length 0 and keeps its plain space.
        bound += base::utf16Length(word) == 1 ? base::NO_BREAK_SPACE : " ";
        text.remove_prefix(space + 1);
    }
    return bound.append(text);
}

bool StringUtils::checkEmail(OptionalText text) {
    // The address may begin anywhere, so one allowed character before the at sign is a local part.
    const std::string_view all = text.value_or("");
    // The search starts at index 1 so that there is a character before the at sign to test.
    for (auto at = all.find('@', 1); at != all.npos; at = all.find('@', at + 1)) {
        if (isLocalPartCharacter(all[at - 1]) && startsWithDomain(all.substr(at + 1)))
            return true;
    }
    return false;
}

} // namespace quillaby
