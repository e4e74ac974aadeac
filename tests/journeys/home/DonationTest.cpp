/*
 * Walks a single donation from the home page through the web view to its outcome, which the app
 * reads from the address that the web view goes to. The fixture leaves each test where a payment
 * can begin; pay() opens the web view and browseTo() plays the bank's redirects. The tests then
 * check the page, the stored bonus and whether the web view is gone.
 */
#include "HomeJourney.h"
#include "zok/model/data/PayData.h"
#include "zok/view/pages/modules/gifts/WallpaperBtn.h"

namespace zok {
namespace {

class Donation : public HomeJourney {
protected:
    Donation() {
        startAtHome();
        tapAndSettle("POMAGAJ ZOK");
        tapAndSettle("WSPIERAJ JEDNORAZOWO");
    }

    void pay() {
        user.scrollTo("PRZEJDŹ DO PŁATNOŚCI");
        tapAndSettle("PRZEJDŹ DO PŁATNOŚCI");
        ASSERT_TRUE(webView());
    }

    // A failed assertion leaves this helper before the null pointer is used, but the test body
    // runs on.
    void browseTo(std::string location) {
        ASSERT_TRUE(webView());
        webView()->navigate(std::move(location));
        user.settle();
    }

    [[nodiscard]] test::FakeWebView* webView() const { return platform.nativeViews.webView(); }
};

TEST_F(Donation, ASuccessPutsTheBonusOnTheHomePageUntilAGiftIsTaken) {
    pay();
    EXPECT_EQ(webView()->url, "http://zok.test/pl/transferuj?amount=50&description=zok&language=pl");
    browseTo("https://bank.example/login");
    EXPECT_FALSE(stored().hasBonus);
    browseTo("http://zok.test/pl/transferuj/success");
    EXPECT_EQ(page(), "/ThankYou");
    EXPECT_FALSE(webView());

    tapAndSettle("POWRÓT");
    EXPECT_TRUE(user.sees("ODBIERZ PREZENT"));
    // The restart shows that the bonus comes from the stored record and not from memory.
    start();
    tapAndSettle("ODBIERZ PREZENT");
    user.scrollTo("TAPETY");
    tapAndSettle("TAPETY");
    user.tap(*user.findAll<WallpaperBtn>().at(0));
    user.settle();
    tapAndSettle("POBIERZ");
    EXPECT_EQ(platform.pictures.gallery.size(), 1U);
    EXPECT_EQ(page(), "/MainPage");
    EXPECT_TRUE(seesMessage("WALLPAPER_SAVED"));
    EXPECT_FALSE(user.sees("ODBIERZ PREZENT"));
    EXPECT_FALSE(stored().hasBonus);
}

TEST_F(Donation, AFailureGoesBackOneStepEvenUnderAPopup) {
    pay();
    // Sixty seconds keep the popup open past the outcome, so the step back has to act on the
    // payment page beneath it.
    showMessage("NO_CONTENT", 60);
    browseTo("https://bank.example/?description=zok&status=failed");
    EXPECT_EQ(page(), "/PayOnce");
    EXPECT_FALSE(webView());
    open("MainPage");
    EXPECT_FALSE(user.sees("ODBIERZ PREZENT"));
}

TEST_F(Donation, TheDonorsOwnWordsAreNoOutcome) {
    // Left unescaped, the & and # would start a parameter and a fragment of their own.
    AppModel::payData().comment = "success&fail#fail";
    pay();
    ASSERT_THAT(webView()->url, testing::HasSubstr("success"));
    browseTo(webView()->url);
    browseTo("https://bank.example/?description=fail&description=success");
    EXPECT_EQ(page(), "/Transferuj");
    EXPECT_FALSE(stored().hasBonus);

    // The description is still ignored here; the fragment outside it decides, so this counts as a
    // success.
    browseTo("https://bank.example/?description=fail#success");
    EXPECT_EQ(page(), "/ThankYou");
}

TEST_F(Donation, TheWebViewMakesWayForAPopup) {
    pay();
    const Rect belowHeader{0, headerHeight(), stageWidth(), stageHeight() - headerHeight()};
    EXPECT_EQ(webView()->viewport, belowHeader);
    showMessage("NO_CONTENT", 2);
    // The web view is moved below the stage, not closed, and so can come back with its page.
    EXPECT_GE(webView()->viewport.y, stageHeight());
    user.wait(3);
    EXPECT_EQ(webView()->viewport, belowHeader);
}

TEST_F(Donation, LeavingDuringTheSlideLeavesNoWebView) {
    openPage("Transferuj");
    user.wait(0.6);
    // The web view does not exist yet at this point, so leaving must also cancel its later
    // creation.
    ASSERT_FALSE(webView());
    open("MainPage");
    EXPECT_FALSE(webView());
}

} // namespace
} // namespace zok
