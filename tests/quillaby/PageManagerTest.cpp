/*
 * Page switching is checked through a trace that pages write as they are built, start to leave and
 * are gone. An address resolved by the controller reaches the root manager, which removes and
 * builds pages; each page may hold a manager for its sub-pages. The order in the trace is the
 * contract: open() returns what happened inside the call, settle() what followed in time. Pages
 * normally take 400 ms to leave, which gives tests room to change the address in between.
 */
#include "display/Stage.h"
#include "platform/Clock.h"
#include "quillaby/framework/Framework.h"
#include "quillaby/framework/controller/LumoAddressController.h"
#include "quillaby/framework/view/pageManager/TesselPage.h"
#include "quillaby/framework/view/pageManager/TesselPageManager.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

#include <random>

namespace quillaby {
namespace {

using testing::ElementsAre;

// The attribute "atOnce" lets sub-pages overlap during a switch. The test page itself reads
// "instant", "assets", "onInit" and "onLeave", the last two being addresses to open at that
// moment.
constexpr char REGISTRY[] = R"(<structure><pages>
    <page url="A" className="Traced">
        <page url="B" className="Traced"><page url="C" className="Traced"/></page><page url="B2" className="Traced"/>
    </page>
    <page url="D" className="Traced"><page url="E" className="Traced"/></page>
    <page url="Once" className="Traced" atOnce="true">
        <page url="X" className="Traced"><page url="X1" className="Traced"/></page>
        <page url="Y" className="Traced"><page url="Y1" className="Traced"/></page>
        <page url="Quick" className="Traced" instant="1"/>
        <page url="Detour" className="Traced" onLeave="Once/Y"/>
    </page>
    <page url="Blank" className="Traced" instant="1"/>
    <page url="Redirect" className="Traced" instant="1" onInit="D"/>
    <page url="Assets" className="Traced" assets="1"/>
    <page url="Nothing"/>
    <page url="Unknown" className="Unknown"/>
    <page url="Default" className="TesselPage"/>
</pages></structure>)";

/// Writes "+url" for its `init`, "-url" when it starts to leave and "~url" when it has left.
class TracedPage : public TesselPage {
public:
    // The page keeps a reference, so the trace has to outlive every page.
    explicit TracedPage(std::vector<std::string>& trace) : _trace(trace) {}

private:
    bool assetsNeeded() const override { return data()->flag("assets"); }
    // Loading is imitated by a delay of 100 ms, after which the page gets its manager and its
    // init.
    void loadAssets() override { platform::clock().after(100, {this, &TracedPage::addPageManagerAndInit}); }

    void init() override {
        _trace.push_back("+" + data()->url);
        // This may send the page away while it is still inside its own init. A page without the
        // attribute opens nothing.
        Model::getURL(data()->text("onInit"), viewId);
    }

    void hideAndDestroy() override {
        // Written before the address is opened, so that whatever this sets off appears after the
        // mark.
        _trace.push_back("-" + data()->url);
        Model::getURL(data()->text("onLeave"), viewId);
        if (data()->flag("instant"))
            destroy();
        else
            platform::clock().after(400, {this, &TracedPage::destroy});
    }

    void destroy() override {
        // Written first, because destroyPage() can build the next page before it returns.
        _trace.push_back("~" + data()->url);
        destroyPage();
    }

    std::vector<std::string>& _trace;
};

/// The urls of all pages inside an object, each before its sub-pages.
std::string pagesIn(const display::Sprite& sprite) {
    // Page "B" inside page "A" gives "/A/B", the same form as a full address. A page left behind
    // on the stage would add its name and spoil the comparison.
    const auto* page = dynamic_cast<const Page*>(&sprite);
    std::string urls = page ? "/" + page->data()->url : "";
    for (const auto& child : sprite.children()) {
        if (const auto* inner = dynamic_cast<const display::Sprite*>(child.get()))
            urls += pagesIn(*inner);
    }
    return urls;
}

struct PageSwitching : testing::Test, base::Owner {
    PageSwitching() {
        Model::setStructureData(base::Xml::parse(REGISTRY), "s");
        Model::addPageManagerClass(
            "Traced", [this] { return std::make_shared<TracedPage>(trace); }, "s");
        Model::addPageManagerClass("TesselPage", pageClass<TesselPage>(), "s");
        root = stage.add<TesselPageManager>(0, false, false, "s");
        controller.init();
    }

    /// What happens inside the call.
    std::string open(const std::string& url) {
        Model::getURL(url, "s");
        return takeTrace();
    }

    /// What happens until all is at rest.
    std::string settle() {
        // Enough for a chain of pages that leave one after another at 400 ms each.
        platform.advance(2000);
        return takeTrace();
    }

    std::string takeTrace() { return base::join(std::exchange(trace, {}), " "); }
    base::Listener note(const char* text) {
        return {this, [this, text] { trace.emplace_back(text); }};
    }
    static std::size_t managerCount() { return Model::PMS()["s"].size(); }

    test::FakePlatform platform;
    Framework framework;
    // Declared before the stage and the root manager and therefore destroyed after the pages that
    // write to it.
    std::vector<std::string> trace;
    display::Stage stage;
    LumoAddressController controller;
    std::shared_ptr<TesselPageManager> root;
};

TEST_F(PageSwitching, BuildsADeepAddressFromTheDeepestPageUp) {
    Model::addEventListener(Model::TESSEL_VIEW_CHANGED, note("changed"));
    // A sub-page is ready before its owner is built around it, and the change is announced before
    // each step. Other parameters for the same pages build nothing.
    EXPECT_EQ(open("A/B/C"), "changed +C changed +B changed +A changed");
    EXPECT_EQ(open("A/B/C?same=pages"), "changed");
}

TEST_F(PageSwitching, BuildsTheNextPageWhenTheOldOneHasLeft) {
    open("A");
    // A weak pointer does not keep the page alive, so it can show that nothing else does either.
    const std::weak_ptr<Page> old = root->currentPage();
    Model::addEventListener(Model::TESSEL_VIEW_CHANGED, note("changed"));
    root->addEventListener(PageManager::PAGE_HIDE, note("pageHide"));
    root->addEventListener(Page::ON_LOAD_PAGE, note("onLoadPage"));

    EXPECT_EQ(open("D"), "-A pageHide changed");
    EXPECT_EQ(settle(), "~A changed +D onLoadPage");
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(root->currentPage()->current());
}

TEST_F(PageSwitching, BuildsOnlyTheLatestOfSeveralAddressesAndNeverRevivesAPage) {
    open("A");
    EXPECT_EQ(open("D"), "-A");
    // Returning to "A" while it leaves neither stops it nor starts anything. After it has gone a
    // new "A" is built, and "D" never appears.
    EXPECT_EQ(open("A"), "");
    EXPECT_EQ(settle(), "~A +A");
}

TEST_F(PageSwitching, SubPagesLeaveBeforeTheirOwner) {
    open("A/B/C");
    EXPECT_EQ(open("A/B"), "-C");
    EXPECT_EQ(settle(), "~C");
    // The root manager and those of "A" and "B"; the manager of "C" has gone with its page.
    EXPECT_EQ(managerCount(), 3);

    EXPECT_EQ(open("D"), "-B");
    EXPECT_EQ(settle(), "~B -A ~A +D");
    EXPECT_EQ(managerCount(), 2);
}

TEST_F(PageSwitching, APageMayEndInsideHideOrLeaveFromItsOwnInit) {
    open("Blank");
    // The whole chain runs within one call, since both pages leave instantly and the second opens
    // "D" from its own init.
    EXPECT_EQ(open("Redirect"), "-Blank ~Blank +Redirect -Redirect ~Redirect +D");
    EXPECT_EQ(pagesIn(stage), "/D");
}

TEST_F(PageSwitching, AtOnceBuildsTheNewPageBesideTheLeavingOne) {
    open("Once/X");
    Model::getPageManagerByLevel(1, "s")->addEventListener(PageManager::PAGE_HIDE, note("pageHide"));
    EXPECT_EQ(open("Once/Y"), "-X +Y pageHide");
    platform.advance(100);
    EXPECT_EQ(open("D"), "-Y pageHide");
    // The managers below "Once" are no longer registered, although their pages are still leaving.
    EXPECT_EQ(managerCount(), 1);
    // "X" and "Y" each finish their own 400 ms, and "Once" starts to leave after both have gone.
    EXPECT_EQ(settle(), "~X ~Y -Once ~Once +D");
}

TEST_F(PageSwitching, AtOnceAnOldNestedManagerLeavesItsSuccessorInPlace) {
    open("Once/X/X1");
    EXPECT_EQ(open("Once/Y/Y1"), "-X1 +Y1 +Y");
    EXPECT_EQ(settle(), "~X1 -X ~X");
    // This can work only if the new page's manager is still registered after the old one at the
    // same level has been removed.
    EXPECT_EQ(open("Once/Y"), "-Y1");
}

TEST_F(PageSwitching, AtOnceAnAddressOpenedByTheLeavingPageIsBuiltOnce) {
    open("Once/Detour");
    // The leaving page opens "Once/Y" while "Once/X" is being handled. The newer address wins and
    // "X" is never built.
    EXPECT_EQ(open("Once/X"), "-Detour +Y");
}

TEST_F(PageSwitching, ALeavingPageTakesNoSubPageOfItsSuccessor) {
    open("A/B");
    open("D");
    // "A" is still on the stage with its manager at the level where "E" belongs, and must not
    // receive it.
    open("D/E");
    EXPECT_EQ(settle(), "~B -A ~A +E +D");
}

TEST_F(PageSwitching, AnEntryReplacedUnderTheSameAddressIsShownAnew) {
    open("D/E");
    const Entry section = Model::getViewState("s").first();
    // The new entry has the same url as the open one but is a different object. The open page must
    // be judged by its entry, not its address.
    section->addChild(Utils::attributesObj(base::Xml::parse(R"(<item url="E" className="Traced"/>)")));
    EXPECT_EQ(open("D/E?reloaded=1"), "-E");
    EXPECT_EQ(settle(), "~E +E");
}

TEST_F(PageSwitching, APageSentAwayBeforeItsInitIsBuiltBeforeItLeaves) {
    // The listener runs before the init of "A". The page is still initialised first, so every "-"
    // has its "+".
    Model::addEventListener(Model::TESSEL_VIEW_CHANGED, {this, [] { Model::getURL("D", "s"); }});
    EXPECT_EQ(open("A"), "+A -A");
    EXPECT_EQ(settle(), "~A +D");
}

TEST_F(PageSwitching, APageThatWaitsForAssetsCanStillLeave) {
    EXPECT_EQ(open("Assets"), "");
    EXPECT_EQ(open("Blank"), "-Assets");
    // The loading delay runs out while the page is leaving, and must not initialise it any more.
    EXPECT_EQ(settle(), "~Assets +Blank");
    open("Assets");
    EXPECT_EQ(settle(), "+Assets");
}

TEST_F(PageSwitching, AnEntryWithoutAKnownClassShowsNoPage) {
    root->addEventListener(PageManager::VIEW_CLEAR_HANDLER, note("cleared"));
    open("Blank");
    EXPECT_EQ(open("Nothing"), "-Blank ~Blank cleared");
    EXPECT_EQ(open("Unknown"), "cleared");
    // The single warning belongs to the class that isn't known; an entry without a class name is
    // silent.
    EXPECT_THAT(platform.log.takeWarnings(), ElementsAre(testing::HasSubstr("Unknown")));
    EXPECT_EQ(open("A"), "+A");
}

TEST_F(PageSwitching, ByDefaultASnapshotSlidesOutForHalfASecond) {
    open("Default");
    open("A");
    // Just past the middle of the half second, so the snapshot should be about halfway out.
    platform.advance(260);
    EXPECT_NEAR(root->currentPage()->children().front()->x(), 320, 25);
    EXPECT_EQ(settle(), "+A");
}

TEST_F(PageSwitching, APlainPageLeavesAtOnceAndIsOnlyRemoved) {
    // The tessel manager is replaced by a plain one, and "Traced" now makes plain pages that leave
    // without delay.
    root->dispose();
    Model::addPageManagerClass("Traced", pageClass<Page>(), "s");
    const auto manager = stage.add<PageManager>(0, false, false, "s");
    open("A/B");
    const auto old = manager->currentPage();
    open("D");
    EXPECT_EQ(pagesIn(stage), "/D");
    // The test still holds the page. It has been taken off the stage but not disposed.
    EXPECT_TRUE(old->isAlive());
}

TEST_F(PageSwitching, AnyRunOfHastyAddressesEndsWithTheLastOneShown) {
    const std::vector<std::string> urls{"A",     "A/B",      "A/B/C",     "A/B2",   "D",         "D/E",
                                        "Once",  "Once/X",   "Once/X/X1", "Once/Y", "Once/Y/Y1", "Once/Quick",
                                        "Blank", "Redirect", "Assets",    "Nothing"};
    // A fixed seed makes every run repeatable. The runs share one fixture, so each begins where
    // the last one ended.
    std::mt19937 chance(1);
    for (int run = 0; run < 300; ++run) {
        std::string opened;
        for (int step = 0; step < 5; ++step) {
            const std::string& url = urls[chance() % urls.size()];
            opened += " " + url;
            open(url);
            // Pauses of 0 to 450 ms fall before and after both the 100 ms of loading and the 400
            // ms of leaving.
            platform.advance(static_cast<double>(chance() % 4) * 150);
        }
        settle();
        // Compared with the resolved address and not the last one asked for, since "Redirect" ends
        // at "D". "Nothing" has no page to show.
        const std::string address = Model::getFullURL("s");
        ASSERT_EQ(pagesIn(stage), address == "/Nothing" ? "" : address) << "run " << run << ":" << opened;
    }
}

} // namespace
} // namespace quillaby
