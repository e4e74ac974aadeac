/*
 * Drives the continents page through a simulated user: a row has to open its continent and leave a
 * way back, and the page's two labels have to fade with the finger's movement. Each test starts
 * from home.
 */
#include "display/TextField.h"
#include "support/app/AppRun.h"

namespace zok {
namespace {

class Continents : public test::AppTest {
protected:
    void SetUp() override {
        startAtHome();
        open("Continents");
    }
};

TEST_F(Continents, ARowOpensItsContinentWhichLeadsBack) {
    user.scrollTo("AUSTRALIA I OCEANIA");
    user.tap("AUSTRALIA I OCEANIA");
    EXPECT_EQ(mainParameters().get("back"), "/Continents");
    user.settle();
    EXPECT_THAT(page(), testing::StartsWith("/Australia"));
    goBack();
    EXPECT_EQ(page(), "/Continents");
}

TEST_F(Continents, TheLabelsFadeAsTheRowsComeNearTheLowerOneFirst) {
    const auto title = user.findText("Podróżujesz?");
    const auto subtitle = user.findText("Dowiedz się, czego nie robić w czasie podróży.");
    ASSERT_TRUE(title && subtitle);

    user.press({320, 800});
    user.moveTo({320, 950}, 10);
    EXPECT_EQ(title->alpha(), 1);
    EXPECT_EQ(subtitle->alpha(), 1);

    // The finger is now 280 above where it was pressed; the subtitle is gone while the title still
    // shows faintly.
    user.moveTo({320, 520}, 20);
    EXPECT_EQ(subtitle->alpha(), 0);
    EXPECT_GT(title->alpha(), 0);
    EXPECT_LT(title->alpha(), 0.5);
}

} // namespace
} // namespace zok
