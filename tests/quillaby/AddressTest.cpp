/*
 * The first tests check how an address is split into names and parameters. The others drive
 * navigation through a real controller with two layers, "s" and "o", each with its own structure.
 * An address given to Model::getURL() is resolved against its layer's structure and becomes that
 * layer's view state, history and parameters before the call returns. Both layers share the single
 * address held by ViewAddress, so opening one affects what counts as a change for the other.
 */
#include "quillaby/framework/Framework.h"
#include "quillaby/framework/controller/LumoAddressController.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

namespace quillaby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The path ends at the "?", so the slash in "?x=/c" adds no name. One slash at the end is ignored,
// but a doubled one inside the path yields an empty name.
TEST(Address, SplitsItsPathIntoNames) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"/", {}}, {"", {}}, {"/a/b", {"a", "b"}}, {"/a/b/?x=/c", {"a", "b"}}, {"/a//b", {"a", "", "b"}},
    };
    for (const auto& [address, names] : cases)
        EXPECT_EQ(AddressEvent{address}.pathNames(), names) << address;
}

TEST(Address, ReadsItsQueryWithoutDecoding) {
    // A query that is nothing but a bare name gives no parameters, while a bare name beside others
    // is kept without a value.
    EXPECT_THAT(AddressEvent{"/a?x"}.parameters().values, IsEmpty());

    const AddressEvent address{"/a?x=1&bare&k=1=2&x=%20+&back=undefined"};
    // The pairs come sorted by name. Of the two values of "x" the later wins, and "1=2" is cut at
    // its second equals sign.
    EXPECT_THAT(address.parameters().values,
                ElementsAre(Pair("back", "undefined"), Pair("bare", std::nullopt), Pair("k", "1"),
                            Pair("x", "%20+")));
    EXPECT_EQ(address.parameter("missing"), "");
    EXPECT_EQ(address.parameters().getOrUndefined("missing"), "undefined");
    // The text "undefined" counts as no value here.
    EXPECT_EQ(address.parameters().getDefined("back"), std::nullopt);
}

struct Navigation : testing::Test, base::Owner {
    // The structures come first, then the home address and view of each layer, and the controller
    // starts last. Layer "o" has no page called Home, so its home address leads nowhere.
    Navigation() {
        Model::setStructureData(base::Xml::parse(R"(<structure><pages>
            <page url="Home"/>
            <page url="A"><page url="B"/></page>
            <page url="Auto" autoFirstPage="1"><page url="z" autoFirstPage="1"><page url="deep"/></page><page url="a"/></page>
            <page url="Lot" autoFirstPage="1" randomPage="1"><page url="0"/><page url="1"/><page url="2"/></page>
        </pages></structure>)"),
                                "s");
        Model::setStructureData(
            base::Xml::parse(R"(<structure><pages><page url="Popup"/></pages></structure>)"), "o");
        for (const char* layer : {"s", "o"}) {
            Model::setHomeURL("Home", layer);
            Model::addView(layer);
        }
        controller.init();
    }

    // Returns the address the layer really ended at, which may differ from the one asked for.
    static std::string open(const std::string& url, const char* layer = "s") {
        Model::getURL(url, layer);
        return Model::getFullURL(layer);
    }

    void listenTo(std::initializer_list<std::string_view> types) {
        for (const std::string_view type : types)
            Model::addEventListener(type,
                                    {this, [this](base::Event& event) { heard.emplace_back(event.type); }});
    }

    test::FakePlatform platform;
    Framework framework;
    LumoAddressController controller;
    std::vector<std::string> heard;
};

// "Auto" goes to its first child in document order, "z" and not "a", and on to "deep" because "z"
// asks for the same. A page without children ignores further names, whereas a wrong name below "A"
// leads home.
TEST_F(Navigation, ResolvesAnAddressOrFallsBackToTheHomePage) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "/Home"},
        {"Home/ignored", "/Home"},
        {"/A/B/", "/A/B"},
        {"A/missing", "/Home"},
        {"Auto", "/Auto/z/deep"},
        {"undefined", "/Home"},
        {"http://a.example", "/Home"},
    };
    for (const auto& [url, shown] : cases) {
        // Leaving Home first makes each case a real change, so the history grows by two for each.
        open("A");
        EXPECT_EQ(open(url), shown) << url;
    }
    EXPECT_EQ(Model::getHistory("s")->size(), 2 * std::size(cases));
    // A web address opened on a named layer is treated as a missing page and not passed to the
    // browser.
    EXPECT_THAT(platform.device.browsed, IsEmpty());
}

TEST_F(Navigation, DrawsTheOuterChildrenHalfAsOften) {
    // A draw below 0.25 gives the first page, one from 0.75 the last, and all between the middle
    // one. This is what rounding twice the draw gives: 0.74 × 2 = 1.48 becomes 1.
    platform.random.scripted = {0.24, 0.25, 0.74, 0.75};
    for (const char* shown : {"/Lot/0", "/Lot/1", "/Lot/1", "/Lot/2"}) {
        open("A");
        EXPECT_EQ(open("Lot"), shown);
    }
}

TEST_F(Navigation, ALayerWithoutItsHomePageClosesOnTheEmptyAddressAndIgnoresAMiss) {
    EXPECT_EQ(open("Popup?str=a", "o"), "/Popup");
    EXPECT_EQ(open("missing?str=b", "o"), "/Popup");
    // The miss keeps the page on screen, yet the parameters of the earlier address are gone too.
    EXPECT_EQ(Model::getParameters("o").get("str"), std::nullopt);
    open("", "o");
    EXPECT_TRUE(Model::getViewState("o").isEmpty());
    EXPECT_EQ(Model::getHistory("o")->size(), 1);
}

// The six addresses cause three changes. Writing "/A" after "A" is no change, but "A" is reported
// again once the other layer has had the address in between.
TEST_F(Navigation, TheLayersShareOneAddress) {
    listenTo({"S_VIEW_CHANGED", "O_VIEW_CHANGED"});
    open("A");
    open("/A");
    open("A", "o");
    EXPECT_EQ(ViewAddress::viewId(), "o");
    Model::getURL(std::optional<std::string>(), "s");
    open("o#ignored#Popup");
    open("A");
    EXPECT_THAT(heard, ElementsAre("S_VIEW_CHANGED", "O_VIEW_CHANGED", "S_VIEW_CHANGED"));
}

TEST_F(Navigation, AnAddressForALayerWithoutManagersIsDroppedButStaysStored) {
    Model::removeView("o");
    open("Popup?str=a", "o");
    EXPECT_THAT(Model::getParameters("o").values, IsEmpty());
    // The layer has neither parameters nor a history, although the shared address keeps the whole
    // text.
    EXPECT_EQ(Model::getHistory("o"), nullptr);
    EXPECT_EQ(ViewAddress::getValue(), "/Popup?str=a");
}

TEST_F(Navigation, ParametersAreReplacedWholeBeforeTheViewChanges) {
    open("A?old=1");
    Parameters seen;
    // The parameters are copied inside the listener, because reading them afterwards could not
    // show that they were ready in time.
    Model::addEventListener(Model::VIEW_CHANGED, {this, [&] { seen = Model::getParameters("s"); }});
    open("A?month=a&back=/B?c");
    // "back" keeps its own "?c", while the entry "string" holds the query only up to that second
    // question mark.
    EXPECT_THAT(seen.values,
                ElementsAre(Pair("back", "/B?c"), Pair("month", "a"), Pair("string", "month=a&back=/B")));
}

TEST_F(Navigation, GoesBackUpAndToOtherParameters) {
    // Going back with no history must do nothing, not even create one.
    Model::history().back();
    EXPECT_EQ(Model::getHistory("s"), nullptr);
    open("A/B");
    open("Home");
    Model::history().back();
    // Asking for more levels than the address has gives all of them.
    EXPECT_EQ(Model::getBaseURL(5, "s"), "A/B/");
    ViewAddress::setParametersObj({{"x", "1"}, {"y", "2"}});
    EXPECT_EQ(ViewAddress::getValue(), "/A/B?x=1&y=2");
    // Going up drops the parameters together with the last name.
    ViewAddress::up();
    EXPECT_EQ(ViewAddress::getValue(), "/A/");
    EXPECT_EQ(Model::getFullURL("s"), "/A");
}

TEST_F(Navigation, TheDefaultLayerChangesOnceAtTheStartAndSendsWebAddressesToTheBrowser) {
    listenTo({Model::VIEW_CHANGED, "LUMOADDRESS_VIEW_CHANGED", Model::DEFAULT_VIEW_CHANGED,
              Model::PARAMETERS_CHANGED});
    // The start of the default layer is reported as time passes, each event once. The web address
    // that follows adds no event.
    platform.advance(1000);
    Model::getURL("https://a.example");
    EXPECT_THAT(heard, ElementsAre("onViewChanged", "LUMOADDRESS_VIEW_CHANGED", "defaultViewChanged",
                                   "onParametersChanged"));
    EXPECT_THAT(platform.device.browsed, ElementsAre("https://a.example"));

    Model::getURL("a/b/c");
    // The last name is replaced, not extended: "/a/b/c" becomes "/a/b/d/".
    LumoAddress::setSubPage("d");
    EXPECT_EQ(LumoAddress::getValue(), "/a/b/d/");
    EXPECT_EQ(std::ranges::count(heard, "onParametersChanged"), 1);
}

} // namespace
} // namespace quillaby
