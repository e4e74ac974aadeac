#include "base/Text.h"
#include "base/Xml.h"
#include "support/FakeFiles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace zok {
namespace {

using base::Xml;

const std::vector<std::string> TIPS = {"water", "energy", "waste", "paper", "food", "traveling"};
const std::vector<std::string> RECIPES = {"breakfast", "dinners", "supper", "snacks"};

Xml moduleOf(const std::string& type) {
    const std::string* served =
        test::fileOnDisk(ZOK_SERVER_FOLDER + std::string("/modules/") + type + ".xml");
    return Xml::parse(served ? *served : "");
}

std::vector<Xml> itemsOf(const std::string& type) {
    return moduleOf(type).descendants("item");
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

// A tip is sent by its uid, so those are unique over all the guides.
TEST(Tips, EveryTipHasItsOwnUidAndEveryPartFilledIn) {
    std::set<std::string> uids;
    for (const std::string& type : TIPS) {
        SCOPED_TRACE(type);
        const std::vector<Xml> items = itemsOf(type);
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
TEST(Content, EveryKeywordWithPolishLettersAlsoStandsWithoutThem) {
    for (const auto& file : std::filesystem::directory_iterator(ZOK_SERVER_FOLDER "/modules")) {
        const std::string type = file.path().stem().string();
        for (const Xml& keywords : moduleOf(type).descendants("keywords")) {
            SCOPED_TRACE(type + ": " + keywords.parent().parent().childText("url").value_or("?"));
            std::set<std::string> words;
            for (const std::string& word : base::split(keywords.text(), ','))
                words.insert(std::string(base::trim(word)));
            for (const std::string& word : words)
                EXPECT_TRUE(words.contains(plainLetters(word))) << word;
        }
    }
}

Xml appFile(const std::string& path) {
    const std::string* shipped = test::fileOnDisk(ZOK_APP_FOLDER + std::string("/") + path);
    return Xml::parse(shipped ? *shipped : "");
}

// A heading is drawn as written, so its one-letter words come bound to the next word by a no-break space:
// a line of „Krem z dyni” must not end in „z”. That holds for the headings of the pages and the menu (a
// language key standing for its text) as for those of every module.
TEST(Content, EveryTitleBindsItsOneLetterWordsToTheNext) {
    const Xml words = appFile("xml/pl/lang.xml");
    std::vector<std::pair<std::string, Xml>> files = {{"structure", appFile("xml/structure.xml")},
                                                      {"structureOver", appFile("xml/structureOver.xml")}};
    for (const auto& file : std::filesystem::directory_iterator(ZOK_SERVER_FOLDER "/modules"))
        files.emplace_back(file.path().stem().string(), moduleOf(file.path().stem().string()));

    std::vector<std::pair<std::string, std::string>> titles;
    for (const auto& [name, document] : files) {
        ASSERT_TRUE(document) << name;
        for (const char* kind : {"title", "searchTitle", "header"}) {
            for (const Xml& title : document.descendants(kind)) {
                // A page's header bar holds its parts; only a header without parts is a heading.
                if (title.hasChildElements())
                    continue;
                const std::string text = title.text();
                const Xml word = words.child(text);
                titles.emplace_back(name, word ? word.text() : text);
            }
        }
    }
    for (const Xml& word : words.children())
        if (word.name().find("TITLE") != std::string::npos)
            titles.emplace_back("lang", word.text());

    const std::regex looseOneLetterWord("(^|[\\s(\"]|\u00A0|„)[A-Za-z]\\s");
    for (const auto& [where, text] : titles)
        EXPECT_FALSE(std::regex_search(text, looseOneLetterWord)) << where << ": " << text;
}

// Enough of each that a reader comes back: a tip of the day that does not repeat for months, a season
// in every month, the fish counter as the shops have it.
TEST(Content, EachModuleHoldsEnoughToKeep) {
    std::vector<std::pair<std::string, std::size_t>> least = {
        {"fruits", 94}, {"fishes", 57}, {"cert", 28}, {"news", 10}};
    for (const std::string& type : TIPS)
        least.emplace_back(type, 20);
    for (const std::string& type : RECIPES)
        least.emplace_back(type, 10);
    for (const char* type : {"europe", "asia", "africa", "north-america", "south-america", "australia"})
        least.emplace_back(type, 8);
    for (const auto& [type, count] : least)
        EXPECT_GE(itemsOf(type).size(), count) << type;
}

// An installed app fetches a module again only when the listing dates it later than the copy it holds, so a
// module changed without its line in the listing never reaches it. Its items and categories carry its date.
TEST(Content, TheListingDatesEachModuleAsItsFileAndItsItemsDo) {
    const std::string* listed = test::fileOnDisk(ZOK_SERVER_FOLDER "/version.xml");
    const Xml listing = Xml::parse(listed ? *listed : "");
    int dated = 0;
    for (const Xml& line : listing.children("item")) {
        const std::string type = line.childText("type").value_or("");
        const Xml module = moduleOf(type);
        // The listing names sections too, which have no file.
        if (!module)
            continue;
        SCOPED_TRACE(type);
        const std::optional<std::string> date = module.attribute("lastUpdate");
        ASSERT_TRUE(date);
        EXPECT_EQ(line.childText("lastUpdate"), date);
        for (const char* kind : {"item", "category"})
            for (const Xml& part : module.descendants(kind))
                EXPECT_EQ(part.attribute("lastUpdate"), date) << part.childText("url").value_or(kind);
        ++dated;
    }
    EXPECT_GT(dated, 20);
}

// A month lists the products whose calendar value is 1 or 2. Early spring, when the stores run low and
// the new harvest has not come, is when a shopper most needs the list.
TEST(Content, EveryMonthOfTheSeasonalGuideListsEnough) {
    struct Month {
        const char* name;
        int least;
    };
    const std::array<Month, 12> months = {{{"styczeń", 8},
                                           {"luty", 8},
                                           {"marzec", 14},
                                           {"kwiecień", 14},
                                           {"maj", 8},
                                           {"czerwiec", 8},
                                           {"lipiec", 8},
                                           {"sierpień", 8},
                                           {"wrzesień", 8},
                                           {"październik", 8},
                                           {"listopad", 8},
                                           {"grudzień", 8}}};
    std::array<int, 12> inSeason{};
    for (const Xml& item : itemsOf("fruits")) {
        SCOPED_TRACE(item.childText("url").value_or("?"));
        const std::vector<Xml> calendar = item.child("content").child("calendar").children("month");
        ASSERT_EQ(calendar.size(), months.size());
        for (std::size_t month = 0; month < calendar.size(); ++month) {
            EXPECT_EQ(calendar[month].attribute("id").value_or(""), std::to_string(month + 1));
            const std::string value = calendar[month].text();
            EXPECT_TRUE(value == "0" || value == "1" || value == "2" || value == "3") << value;
            inSeason[month] += value == "1" || value == "2" ? 1 : 0;
        }
    }
    for (std::size_t month = 0; month < months.size(); ++month)
        EXPECT_GE(inSeason[month], months[month].least) << months[month].name;
}

TEST(Recipes, EveryRecipeSaysHowManyItFeedsAndHowLongItTakes) {
    const std::regex servingsAndTime(R"((\d+) (\S+) · (.+))");
    const std::regex duration(R"(\d+ (minut[ay]?|godzin[ay]?)( .*)?)");
    std::set<std::string> urls;
    for (const std::string& type : RECIPES) {
        SCOPED_TRACE(type);
        const std::vector<Xml> items = itemsOf(type);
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
