#include "base/Text.h"
#include "support/app/AppRun.h"

namespace zok {
namespace {

/// An item of a section whose content links to another item of the same section by the section's own
/// address, as content links across sections do.
struct Link {
    const char* kind;
    const char* moduleType;
    /// Opens the first item.
    const char* firstAddress;
    /// The content of the first item, with its link to the second.
    const char* firstContent;
    /// What the user taps.
    const char* link;
    const char* secondAddress;
};

std::string item(std::string_view url, std::string_view content) {
    return base::concat("<item><uid>1</uid><name>", url, "</name><url>", url, "</url><content><title>Tytuł ",
                        url, "</title><plainText>Raz.</plainText>", content, "</content></item>");
}

class LinkWithinTheSection : public test::AppTest, public testing::WithParamInterface<Link> {};
using SectionAddress = test::AppTest;

// Such an address differs from the one shown only in its query, so the section page stays; it must still
// show the item that the link names, not an empty page under its header.
TEST_P(LinkWithinTheSection, OpensTheItemThatItNames) {
    const Link& link = GetParam();
    server.setModule(link.moduleType,
                     base::concat("<data lastUpdate='1798300000'>", item("first", link.firstContent),
                                  item("second", ""), "</data>"));
    startAtHome();
    open(link.firstAddress);
    ASSERT_TRUE(user.sees("Tytuł first"));

    user.scrollTo(link.link);
    tapAndSettle(link.link);
    EXPECT_EQ(page(), link.secondAddress);
    EXPECT_TRUE(user.sees("Tytuł second"));
}

INSTANTIATE_TEST_SUITE_P(
    Each, LinkWithinTheSection,
    testing::Values(Link{"Tip", "water", "EkoDomWoda?item=first",
                         "<button url='EkoDomWoda?item=second&amp;back=HelpingZOK'>zobacz też</button>",
                         "zobacz też", "/EkoDomWoda/second"},
                    Link{"News", "news", "News", "<redirect><url>News?item=second</url></redirect>",
                         "dowiedz się, co i jak", "/News/second"},
                    Link{"Certificate", "cert", "Certificates?item=first",
                         "<redirect><url>Certificates?item=second</url></redirect>", "dowiedz się, co i jak",
                         "/Certificates/second"}),
    [](const auto& row) { return row.param.kind; });

// Nothing in the fruit guide links so, but its router hosts its products in the same way.
TEST_F(SectionAddress, OfAnotherProductOfTheRouterShownOpensThatProduct) {
    server.setModule("fruits",
                     "<data lastUpdate='1798300000'>" + item("first", "") + item("second", "") + "</data>");
    startAtHome();
    open("FilterFruitsMainPage?item=first&back=FruitsMain");
    open("FilterFruitsMainPage?item=second&back=FruitsMain");
    EXPECT_EQ(page(), "/FilterFruitsMainPage/second");
    EXPECT_TRUE(user.sees("Tytuł second"));
}

// An empty key is what a link holds that had no item to name, as "undefined" is.
TEST_F(SectionAddress, WithAnEmptyItemOpensTheItemThatItOpensWithoutOne) {
    server.setModule("water", "<data lastUpdate='1798300000'>" + item("first", "") + "</data>");
    server.setModule("news", "<data lastUpdate='1798300000'>" + item("first", "") + "</data>");
    startAtHome();
    for (const char* address : {"EkoDomWoda?item=", "News?item=&back=MainPage"}) {
        open(address);
        EXPECT_THAT(page(), testing::EndsWith("/first")) << address;
        open("MainPage");
    }
}

} // namespace
} // namespace zok
