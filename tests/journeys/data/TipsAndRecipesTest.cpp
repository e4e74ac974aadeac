#include "base/Text.h"
#include "base/Xml.h"
#include "support/FakeFiles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace zok {
namespace {

using base::Xml;

const std::vector<std::string> TIPS = {"water", "energy", "waste", "paper", "food", "traveling"};
const std::vector<std::string> RECIPES = {"breakfast", "dinners", "supper", "snacks"};

std::vector<Xml> itemsOf(const std::string& type) {
    const std::string* served =
        test::fileOnDisk(ZOK_SERVER_FOLDER + std::string("/modules/") + type + ".xml");
    return served ? Xml::parse(*served).children("item") : std::vector<Xml>{};
}

/// What a reader types on a keyboard without Polish letters.
std::string plainLetters(std::string word) {
    for (const auto& [letter, plain] : {std::pair{"ą", "a"},
                                        {"ć", "c"},
                                        {"ę", "e"},
                                        {"ł", "l"},
                                        {"ń", "n"},
                                        {"ó", "o"},
                                        {"ś", "s"},
                                        {"ź", "z"},
                                        {"ż", "z"},
                                        {"Ą", "A"},
                                        {"Ć", "C"},
                                        {"Ę", "E"},
                                        {"Ł", "L"},
                                        {"Ń", "N"},
                                        {"Ó", "O"},
                                        {"Ś", "S"},
                                        {"Ź", "Z"},
                                        {"Ż", "Z"}})
        word = base::replaceAll(word, letter, plain);
    return word;
}

/// The form of "porcja" that goes with a number in Polish.
std::string portions(int count) {
    if (count == 1)
        return "porcja";
    const int tens = count % 100;
    return count % 10 >= 2 && count % 10 <= 4 && (tens < 12 || tens > 14) ? "porcje" : "porcji";
}

// The tip of the day and the shake pick from one guide, so each needs enough tips not to repeat for
// months; a tip is sent by its uid, so those are unique over all the guides.
TEST(Tips, EachGuideHasTwentyTipsWithTheirOwnUidAndEveryPartFilledIn) {
    std::set<std::string> uids;
    for (const std::string& type : TIPS) {
        SCOPED_TRACE(type);
        const std::vector<Xml> items = itemsOf(type);
        EXPECT_GE(items.size(), 20U);
        for (const Xml& item : items) {
            SCOPED_TRACE(item.childText("url").value_or("?"));
            EXPECT_TRUE(uids.insert(item.childText("uid").value_or("")).second);
            const Xml content = item.child("content");
            for (const char* part : {"search", "keywords", "title", "plainText"})
                EXPECT_FALSE(content.childText(part).value_or("").empty()) << part;
            // The title binds a one-letter word to the next one, and is otherwise the name.
            EXPECT_EQ(base::replaceAll(content.childText("title").value_or(""), "\u00A0", " "),
                      item.childText("name"));
        }
    }
}

// The search matches letters exactly, so "smieci" finds a tip only when its keywords say so too.
TEST(Tips, EveryKeywordWithPolishLettersAlsoStandsWithoutThem) {
    for (const std::string& type : TIPS) {
        for (const Xml& item : itemsOf(type)) {
            SCOPED_TRACE(item.childText("url").value_or("?"));
            std::set<std::string> keywords;
            for (const std::string& keyword :
                 base::split(item.child("content").childText("keywords").value_or(""), ','))
                keywords.insert(std::string(base::trim(keyword)));
            for (const std::string& keyword : keywords)
                EXPECT_TRUE(keywords.contains(plainLetters(keyword))) << keyword;
        }
    }
}

TEST(Recipes, EachMealHasTenRecipesThatSayHowManyTheyFeedAndHowLongTheyTake) {
    const std::regex servingsAndTime(R"((\d+) (\S+) · (.+))");
    const std::regex duration(R"(\d+ (minut[ay]?|godzin[ay]?)( .*)?)");
    std::set<std::string> urls;
    for (const std::string& type : RECIPES) {
        SCOPED_TRACE(type);
        const std::vector<Xml> items = itemsOf(type);
        EXPECT_GE(items.size(), 10U);
        for (const Xml& item : items) {
            SCOPED_TRACE(item.childText("url").value_or("?"));
            EXPECT_TRUE(urls.insert(item.childText("url").value_or("")).second);
            const std::vector<Xml> parts = item.child("content").children();
            const auto title = std::ranges::find(parts, std::string_view("title"), &Xml::name);
            ASSERT_TRUE(title != parts.end() && title + 1 != parts.end());
            // Shown just under the dish's name, before the steps.
            const Xml line = *(title + 1);
            EXPECT_EQ(line.name(), "txt");
            const std::string text = line.text();
            std::smatch match;
            ASSERT_TRUE(std::regex_match(text, match, servingsAndTime)) << text;
            EXPECT_EQ(match[2].str(), portions(std::stoi(match[1].str()))) << text;
            EXPECT_TRUE(std::regex_match(match[3].str(), duration)) << text;
            EXPECT_FALSE(item.child("content").child("components").children("component").empty());
        }
    }
}

} // namespace
} // namespace zok
