/*
 * Walks through the welcome flow, which asks for name, e-mail and phone number page by page, by
 * its buttons and by swipes. The tests compare the current page with the app's record, because a
 * value may enter the record only through a valid form and not by skipping or swiping on. No
 * fixture setup opens the app, so each test calls start itself, after adding any pages of its own.
 */
#include "FormJourney.h"

namespace zok {
namespace {

using testing::ElementsAre;

constexpr const char* GO = "PRZEJDŹ DALEJ";
constexpr const char* SKIP = "POMIŃ TEN ETAP";

using Welcome = test::FormJourney;

TEST_F(Welcome, TheFirstRunCollectsTheContactDataAndTheNextGoesStraightHome) {
    start();
    EXPECT_TRUE(user.sees("MIŁO CIĘ WIDZIEĆ"));
    tapAndSettle(GO);
    fillIn(0, "Łucja Żak");
    tapAndSettle(GO);
    fillIn(0, "lucja@example.org");
    tick(0);
    tapAndSettle(GO);
    fillIn(0, "600100200");
    tick(0);
    tapAndSettle(GO);
    EXPECT_EQ(page(), "/MainPage");

    // A second start with the data in place skips the flow. savePerson is still expected just once
    // for both runs.
    start();
    EXPECT_EQ(page(), "/MainPage");
    EXPECT_THAT(server.callsOf("savePerson"),
                ElementsAre(ElementsAre("Łucja Żak", "lucja@example.org", "600100200", testing::_)));
    open("Welcome_Email");
    EXPECT_EQ(typed(), Texts{"lucja@example.org"});
    EXPECT_TRUE(record().savePersonAgain);
}

TEST_F(Welcome, WhatIsInvalidIsMarkedAndNeverKept) {
    start();
    open("Welcome_Name");
    // Two letters, though four bytes in UTF-8, and refused as a name.
    fillIn(0, "Łó");
    user.tap(GO);
    dismissMessage("FORM_VALIDATE_FALSE");
    EXPECT_TRUE(shows("borderTextureAlert"));
    user.tap(*inputs().at(0));
    EXPECT_TRUE(shows("borderTextureDark"));
    tapAndSettle(SKIP);
    EXPECT_EQ(record().user_contact, std::nullopt);

    fillIn(0, "lucja");
    user.tap(GO);
    dismissMessage("FORM_VALIDATE_FALSE");
    EXPECT_TRUE(shows("borderTextureAlert") && shows("checkBoxRed"));

    // The address is now valid but the box is still not ticked, so the page stays and the address
    // is not kept.
    fillIn(0, "lucja@example.org");
    user.tap(GO);
    dismissMessage("FORM_VALIDATE_FALSE");
    EXPECT_FALSE(shows("borderTextureAlert"));
    EXPECT_EQ(page(), "/Welcome_Email");
    EXPECT_EQ(record().user_email, std::nullopt);

    user.tapImage("fruitsHelpBtn");
    user.settle();
    EXPECT_TRUE(seesMessage("LUNVAR_FORM_POPUP_1"));
}

TEST_F(Welcome, ADragThatBeginsOnTheButtonDoesNotPressIt) {
    start();
    open("Welcome_Name");
    // The invalid name makes a press visible: if the drag counted as one, the validation message
    // would appear.
    fillIn(0, "Łó");
    user.drag(user.placeOf(GO), {0, 120});
    user.settle();
    EXPECT_FALSE(seesMessage("FORM_VALIDATE_FALSE"));
    EXPECT_EQ(page(), "/Welcome_Name");

    user.press(user.placeOf(GO));
    user.moveTo(user.placeOf(GO) + base::Point{6, 4}); // A finger that wanders a little still taps.
    user.release();
    dismissMessage("FORM_VALIDATE_FALSE");
}

TEST_F(Welcome, SwipesStepThroughTheFlowWithoutKeepingAnything) {
    const auto pageAfter = [this](void (test::Driver::*gesture)(base::Point, base::Point), base::Point way) {
        (user.*gesture)({320, 350}, way);
        user.settle();
        return page();
    };
    start();
    // A flick up leads nowhere from the first page, and a drag of 100 down is too short to turn
    // it; 500 is enough.
    EXPECT_EQ(pageAfter(&test::Driver::flick, {0, -300}), "/Welcome_0");
    EXPECT_EQ(pageAfter(&test::Driver::drag, {0, 100}), "/Welcome_0");
    EXPECT_EQ(pageAfter(&test::Driver::drag, {0, 500}), "/Welcome_Name");
    fillIn(0, "Łucja");
    EXPECT_EQ(pageAfter(&test::Driver::drag, {-300, 0}), "/Welcome_Email");
    EXPECT_EQ(pageAfter(&test::Driver::flick, {200, 0}), "/Welcome_Name");
    // The name typed before is gone after swiping on and back, as a swipe stores nothing.
    EXPECT_EQ(typed(), Texts{""});
}

TEST_F(Welcome, TheOlderPagesIgnoreSwipesAndAskForNoSecondSending) {
    addPages(R"(
      <page url="Hello" className="Welcome_0" noMoves="1" txt="WITAJ">
        <arrowBtn url="Phone"/><skipBtn caption="DALEJ" url="Phone"/>
        <directions><toRight url="Phone"/></directions>
      </page>
      <page url="Phone" className="Welcome_Phone" noMoves="1" txt="TELEFON">
        <inputRect inputTxt="numer" keyboardType="number"/><checkBox>Zgoda</checkBox>
        <goBtn caption="ZAPISZ"/><skipBtn caption="POMIŃ" url="Hello"/>
      </page>)");
    start();
    open("Hello");
    // This drag is longer than the 500 that turned a page above, but noMoves holds the page even
    // with a toRight direction given.
    user.drag({320, 300}, {0, 600});
    user.settle();
    user.tapImage("welcomeArrow");
    user.settle();
    fillIn(0, "112");
    tick(0);
    tapAndSettle("ZAPISZ");
    EXPECT_EQ(page(), "/Hello");
    EXPECT_EQ(record().user_number, "112");
    EXPECT_FALSE(record().savePersonAgain);
}

} // namespace
} // namespace zok
