/*
 * Follows the user through the menu: its buttons lead to pages and its panels open one at a time.
 * The tests begin on the home page, open the menu through the fixture and compare addresses, popup
 * names and stage positions before and after their taps. The button test also depends on timing,
 * since it looks at the app while the menu is still closing.
 */
#include "MenuFixture.h"
#include "display/Image.h"
#include "display/TextField.h"
#include "quillaby/framework/view/pageManager/Page.h"
#include "zok/view/pages/over/OverAccord.h"
#include "zok/view/pages/over/OverAccords.h"

namespace zok {
namespace {

using testing::ElementsAre;

class Menu : public MenuFixture {
protected:
    Menu() { startAtHome(); }

    double topOf(std::string_view text) { return user.findText(text)->stageBounds().y; }
};

TEST_F(Menu, AButtonOpensItsPageBeneathTheMenuWhichThenCloses) {
    for (const auto& [caption, address] : {std::pair{"ROZIVEVOI I PRZEWODNIKI", "/Guides"},
                                           {"POMAGAJ ZOK", "/HelpingZOK"},
                                           {"EKRAN GŁÓWNY", "/MainPage"},
                                           {"ZOSTAW DANE", "/Welcome_Name"}}) {
        openMenu();
        user.tap(caption);
        // At 0.7 seconds the new page is already in place under the menu, and 0.2 seconds later
        // the menu is gone. Settling here would hide that order.
        user.wait(0.7);
        EXPECT_EQ(page(), address);
        EXPECT_EQ(overPage(), "OverMenu");
        user.wait(0.2);
        EXPECT_EQ(overPage(), "");
        EXPECT_TRUE(AppModel::autoClosePopup());
        user.settle();
    }
}

TEST_F(Menu, ThePageThatIsShownAlreadyIsBuiltAnew) {
    // Holding the old page keeps it alive, so it can be asked later whether it was really taken
    // off the stage and not reused.
    const auto before = user.findAll<quillaby::Page>().front();
    openMenu();
    tapAndSettle("EKRAN GŁÓWNY");
    EXPECT_EQ(page(), "/MainPage");
    EXPECT_FALSE(before->isOnStage());
}

TEST_F(Menu, AtMostOnePanelIsOpenAndItFillsTheScreen) {
    openMenu();
    const auto panels = user.findAll<OverAccord>();
    const auto accords = user.findAll<OverAccords>().front();
    std::vector<bool> changes;
    accords->addEventListener(OverAccords::OPENED_STATE_CHANGE, {accords.get(), [&](const Event& event) {
                                                                     changes.push_back(event.dataAs<bool>());
                                                                 }});
    const double closedTop = topOf("O APLIKACJI");
    // The first arrow found belongs to the "O APLIKACJI" panel, which the checks on its direction
    // rely on.
    const auto arrow = user.findImage("overAccordBtnIco");
    const Rect arrowPlace = arrow->stageBounds();

    tapAndSettle("PELMARO");
    EXPECT_TRUE(user.seesPart("Morświn to jedyny"));
    // The last panel still ends ten units above the lower edge, so an opened panel takes just the
    // free height.
    EXPECT_NEAR(panels.back()->stageBounds().bottom(), stageHeight() - units(10), 1);

    tapAndSettle("O APLIKACJI");
    EXPECT_FALSE(user.seesPart("Morświn to jedyny"));
    EXPECT_TRUE(user.seesPart("Tę aplikację przygotowaliśmy"));
    EXPECT_EQ(topOf("O APLIKACJI"), closedTop);
    EXPECT_LT(arrow->scaleY(), 0);
    // The arrow is flipped about its middle: scaleY changes its sign while the covered area stays
    // the same.
    EXPECT_EQ(arrow->stageBounds(), arrowPlace);

    tapAndSettle("O ZOK");
    EXPECT_GT(arrow->scaleY(), 0);
    tapAndSettle("O ZOK");
    EXPECT_FALSE(user.seesPart("ZOK to organizacja"));
    EXPECT_EQ(topOf("O APLIKACJI"), closedTop);
    // Switching from one panel to another reports true again; false comes only when the open panel
    // is closed and none takes its place.
    EXPECT_THAT(changes, ElementsAre(true, true, true, false));
}

} // namespace
} // namespace zok
