/*
 * Sends tips, recipes and ringtones by e-mail through forms with address rows, and checks which
 * addresses reach the server, what the user is told and which page follows. A successful send
 * shows its message first and changes the page some seconds later, so the tests wait past the
 * message before they look at the page. Server answers and latency are set before the tap that
 * sends.
 */
#include "FormJourney.h"
#include "base/Text.h"

namespace zok {
namespace {

using testing::ElementsAre;

constexpr const char* SEND = "WYŚLIJ";
constexpr const char* ALA = "ala@example.org";
constexpr const char* OLA = "ola@example.org";

class SendByEmail : public test::FormJourney {
protected:
    void SetUp() override { startAtHome(); }

    void addRow() {
        user.tapImage("circlePlus");
        user.settle();
    }

    void openFormOf(std::string_view section, std::string_view item, std::string_view button) {
        open(section);
        open(item);
        user.scrollTo(button);
        tapAndSettle(button);
    }

    void openRingtoneForm() {
        record().user_email = ALA;
        record().hasBonus = true;
        record().save();
        open("ShareRingtonePage?id=7");
    }
};

TEST_F(SendByEmail, ATipGoesToEveryRowAndThenTheFormLeadsBack) {
    const std::string tip = "/EkoDomWoda/zakrec-kran-przy-myciu-zebow";
    openFormOf("EkoDomWoda", tip, "WYŚLIJ PORADĘ");
    fillIn(0, ALA);
    addRow();
    // The added row is still empty, which is enough to refuse the whole form.
    user.tap(SEND);
    dismissMessage("FORM_VALIDATE_FALSE");

    fillIn(1, OLA);
    // One second of latency keeps the form sending while the button, the minus and a field are
    // tapped. None may act: no editor opens, both rows stay and a single call arrives.
    server.latencyMs = 1000;
    user.tap(SEND);
    user.tap("wysyłam…");
    user.tapImage("circleMinus");
    user.tap(*inputs().at(0));
    EXPECT_FALSE(platform.nativeViews.textEditor());
    ASSERT_TRUE(user.waitUntil([&] { return seesMessage("SEND_EMAIL_SUCCESS"); }));
    EXPECT_EQ(typed(), (Texts{ALA, OLA}));
    user.wait(6);
    EXPECT_EQ(page(), tip);
    EXPECT_THAT(server.callsOf("sendTip"), ElementsAre(ElementsAre(amf::Array{ALA, OLA}, "1001")));
}

TEST_F(SendByEmail, ARecipeCanBeSentAgainAfterAFailureAndWhoeverLeavesIsNotTakenFurther) {
    const std::string recipe = "owsianka-z-jablkiem-i-orzechami";
    openFormOf("RecipesBreakfast", "/RecipesBreakfast/" + recipe, "wyślij przepis");
    fillIn(0, ALA);
    server.setResult("sendRecipe", amf::Object{{"success", false}});
    user.tap(SEND);
    dismissMessage("FORM_SEND_ERROR");
    addRow();
    fillIn(1, OLA);

    server.answerNormally();
    user.tap(SEND);
    ASSERT_TRUE(user.waitUntil([&] { return seesMessage("SEND_EMAIL_SUCCESS"); }));
    // Leaves between the success message and the automatic step back; that step must then be
    // dropped, or it would replace the page just opened.
    user.wait(2.1);
    open("Welcome_Email");
    user.wait(5);
    EXPECT_EQ(page(), "/Welcome_Email");
    EXPECT_THAT(server.callsOf("sendRecipe").back(), ElementsAre(amf::Array{ALA, OLA}, recipe));
}

TEST_F(SendByEmail, OnlyARingtoneThatWasSentUsesUpTheBonus) {
    openRingtoneForm();
    EXPECT_FALSE(shows("circlePlus"));
    // A bare false and an object with success set to false both count as refusal, while the empty
    // object further down counts as sent.
    for (const amf::Value& refusal : {amf::Value(false), amf::Value(amf::Object{{"success", false}})}) {
        server.setResult("sendRingtone", refusal);
        user.tap(SEND);
        dismissMessage("SEND_RINGTONE_ERROR");
        EXPECT_TRUE(record().hasBonus);
    }

    server.setResult("sendRingtone", amf::Object{});
    user.tap(SEND);
    ASSERT_TRUE(user.waitUntil([&] { return seesMessage("SEND_RINGTONE_SUCCESS"); }));
    user.wait(4);
    EXPECT_EQ(page(), "/MainPage");
    EXPECT_THAT(server.callsOf("sendRingtone").back(), ElementsAre(amf::Array{ALA}, "7"));
    EXPECT_FALSE(AppData().hasBonus);
}

TEST_F(SendByEmail, AnAnswerThatComesAfterLeavingStillCountsButLeadsNowhere) {
    openRingtoneForm();
    server.latencyMs = 4000;
    user.tap(SEND);
    open("Welcome_Email");
    ASSERT_TRUE(user.waitUntil([&] { return seesMessage("SEND_RINGTONE_SUCCESS"); }));
    user.wait(5);
    EXPECT_EQ(page(), "/Welcome_Email");
    EXPECT_FALSE(AppData().hasBonus);
}

TEST_F(SendByEmail, SixRowsFitAndADoubleTapOnAMinusRemovesOnlyItsOwn) {
    open("ShareTipFormPage");
    for (std::size_t row = 1; row < 6; ++row) {
        addRow();
        fillIn(row, base::concat(row));
    }
    EXPECT_FALSE(shows("circlePlus"));

    // The point is fixed before the first tap. Once row 2 is gone, row 3 moves into its place, so
    // the second tap falls where the minus of row 3 will be and must not remove it.
    const base::Rect row = inputs().at(2)->stageBounds();
    const base::Point minus{row.right() + 60, row.center().y};
    user.tapAt(minus);
    user.tapAt(minus);
    user.settle();
    EXPECT_EQ(typed(), (Texts{"", "1", "3", "4", "5"}));
    EXPECT_EQ(inputs().at(2)->stageBounds(), row);
    EXPECT_TRUE(shows("circlePlus"));
}

TEST_F(SendByEmail, RowsThatAreStillComingOrAlreadyGoingAreNotSent) {
    open("ShareTipFormPage");
    fillIn(0, ALA);
    addRow();
    // Without a settle in between, one empty row is leaving and another arriving when the form is
    // sent. Neither may fail the validation as a settled empty row does.
    user.tapImage("circleMinus");
    user.tapImage("circlePlus");
    user.tap(SEND);
    user.wait(1.5);
    EXPECT_EQ(typed(), Texts{ALA});
    EXPECT_THAT(server.callsOf("sendTip"), ElementsAre(ElementsAre(amf::Array{ALA})));
}

} // namespace
} // namespace zok
