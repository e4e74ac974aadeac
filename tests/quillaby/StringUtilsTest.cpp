/*
 * Feeds tables of texts to the string helpers and prints the text for most failures.
 */
#include "quillaby/utils/string/StringUtils.h"

#include <gtest/gtest.h>

namespace quillaby {
namespace {

// The comparison is exact: case and blanks count, so "False" and " 0" are true, while an empty or
// absent text is false.
TEST(StringUtils, OnlyTheExactWordsForNoReadFalse) {
    for (const char* text : {"1", "true", "yes", "False", " 0", "anything"})
        EXPECT_TRUE(StringUtils::stringToBoolean(text)) << text;
    for (const char* text : {"0", "false", "no", "undefined", ""})
        EXPECT_FALSE(StringUtils::stringToBoolean(text)) << text;
    EXPECT_FALSE(StringUtils::stringToBoolean(std::nullopt));
}

TEST(StringUtils, BindsWordsOfOneUtf16Unit) {
    // Only the first space after the word is replaced, and the tree, a single character of two
    // UTF-16 units, is not bound.
    const std::pair<const char*, const char*> cases[] = {
        {"kot i pies", "kot i\u00A0pies"},
        {"ż w lesie a", "ż\u00A0w\u00A0lesie a"},
        {"a  b", "a\u00A0 b"},
        {"a, b", "a, b"},
        {"las\nw nocy", "las\nw nocy"},
        {"\U0001F332 las", "\U0001F332 las"},
        {"", ""},
    };
    for (const auto& [text, bound] : cases)
        EXPECT_EQ(StringUtils::moveOneLetterWordsToNewLine(text), bound);
}

TEST(StringUtils, FindsAnEmailAddressAnywhereInTheText) {
    for (const char* text : {"jan.k2@poczta.pl", "a@b.info", "pisz: a@b-c.d.pl, proszę", "JANek@b.pl",
                             "a@b.pl.", "a@b.pl-x", "a@b.pl.Travel", "@@a+@b.com", "a@B.pl b@c.pl"})
        EXPECT_TRUE(StringUtils::checkEmail(text)) << text;
    for (const char* text : {"", "@b.pl", "a@pl", "a@b.Pl", "a@b.travel", "a@b.inf", "jaN@b.pl", "a.@b.pl",
                             "a@-b.pl", "a@b-.pl", "a@b_c.pl", "a@b..pl", "a@b.pl2", "a@b.pl_", "a@b."})
        EXPECT_FALSE(StringUtils::checkEmail(text)) << text;
    EXPECT_FALSE(StringUtils::checkEmail(std::nullopt));
}

TEST(StringUtils, ChecksAHugeHostileTextWithoutStalling) {
    // Each label has one letter, so the 400,000 characters on either side hold no address; a
    // search that started over at each label would take quadratic time.
    std::string labels;
    for (int count = 0; count < 200'000; ++count)
        labels += "a.";
    EXPECT_FALSE(StringUtils::checkEmail(labels + "a@" + labels));
}

} // namespace
} // namespace quillaby
