/*
 * Checks ContentNames::unknownIn from two sides: the XML files in the app and server folders must
 * give no unknown names, and small samples with planted mistakes must give exactly those mistakes.
 * The first test finds each file's kind from its path through kindOf, since the kind decides which
 * names are allowed. The second passes the kind along with the sample text.
 */
#include "zok/model/data/ContentNames.h"
#include "base/Text.h"
#include "support/FakeFiles.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

namespace zok {
namespace {

using Kind = ContentNames::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

/// The kind of each data file by its place in the application folder or the server's folder.
std::optional<Kind> kindOf(std::string_view path) {
    static const std::map<std::string_view, Kind> FILES = {
        {"app/xml/structure.xml", Kind::Registry},   {"app/xml/structureOver.xml", Kind::Registry},
        {"app/xml/pl/lang.xml", Kind::Language},     {"app/xml/pl/searchStructure.xml", Kind::SearchSections},
        {"app/data/xml/version.xml", Kind::Listing}, {"server/version.xml", Kind::Listing},
    };
    // Exact paths go first: "app/data/xml/version.xml" also starts with a module prefix below and
    // would otherwise be taken for a module.
    if (const auto known = FILES.find(path); known != FILES.end())
        return known->second;
    if (path.starts_with("app/data/xml/") || path.starts_with("server/modules/"))
        return Kind::Module;
    // A file in a new place has no kind and fails the first test until it is added here.
    return std::nullopt;
}

std::vector<std::string> unknownIn(std::string_view text, Kind kind) {
    return ContentNames::unknownIn(base::Xml::parse(text), kind);
}

TEST(ContentNames, EveryElementAndAttributeThatShipsIsOneThatTheAppReads) {
    namespace fs = std::filesystem;
    // The folder constant must not end in a slash, or parent_path would only strip the slash and
    // stay inside the app folder.
    const fs::path share = fs::path(ZOK_APP_FOLDER).parent_path();
    int files = 0;
    for (const char* folder : {"app", "server"}) {
        for (const auto& entry : fs::recursive_directory_iterator(share / folder)) {
            if (entry.path().extension() != ".xml")
                continue;
            // The generic form has forward slashes on every platform, as kindOf expects, for
            // example "server/modules/water.xml".
            const std::string path = entry.path().lexically_relative(share).generic_string();
            const auto kind = kindOf(path);
            ASSERT_TRUE(kind) << path << " is a data file of no known kind";
            const base::Xml document = base::Xml::parse(*test::fileOnDisk(entry.path().string()));
            // Text that does not parse yields no unknown names, so without this check a broken
            // file would pass.
            ASSERT_TRUE(document) << path;
            EXPECT_THAT(ContentNames::unknownIn(document, *kind), IsEmpty()) << path;
            ++files;
        }
    }
    // Guards against a walk that finds few or no files and so proves nothing.
    EXPECT_GT(files, 40);
}

TEST(ContentNames, AMisspelledOrStrayNameIsFoundInEachKindOfFile) {
    const struct {
        Kind kind;
        const char* text;
        // Attributes are written as element@attribute. Names come in document order and once each:
        // "plainTxt" occurs twice in the first sample but is expected once.
        std::vector<std::string> unknown;
    } cases[] = {
        {Kind::Module,
         "<data lastUpdate='1'><item lastUpdate='1'><url>a</url><content>"
         "<title>T</title><plainTxt>p</plainTxt><image><md width='1' heigth='1'>/a.png</md></image>"
         "<plainTxt>q</plainTxt></content></item></data>",
         {"plainTxt", "md@heigth"}},
        {Kind::Registry,
         "<structure><pages homeURL='MainPage'><page url='A' clasName='ContentPage'><content>"
         "<txt fontSize='40'>a</txt><buton url='B'>b</buton></content></page></pages></structure>",
         {"page@clasName", "buton"}},
        {Kind::Listing,
         "<data><item><type>news</type><xmlCmsURL>/pl/news</xmlCmsURL></item></data>",
         {"xmlCmsURL"}},
        {Kind::SearchSections, "<data><item url='Guides' dsc='x'>PORADNIKI</item></data>", {"item@dsc"}},
        {Kind::Language, "<data><ANY_KEY>a</ANY_KEY><OTHER lang='pl'>b</OTHER></data>", {"OTHER@lang"}},
    };
    for (const auto& [kind, text, unknown] : cases)
        EXPECT_EQ(unknownIn(text, kind), unknown) << text;
    EXPECT_THAT(unknownIn("<data", Kind::Module), IsEmpty());
}

} // namespace
} // namespace zok
