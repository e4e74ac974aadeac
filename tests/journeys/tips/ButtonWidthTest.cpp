/*
 * Each row of the table at the end becomes one journey: a page holding a single button is built
 * from the row's attributes, opened, and the button is measured as it lands on the stage. Its
 * frame is checked against the expected share and the screen limits, then its caption is checked
 * for mirroring, overflow and scaling.
 */
#include "base/Text.h"
#include "support/app/AppRun.h"
#include "zok/view/ui/btns/BorderBtn.h"

namespace zok {
namespace {

struct Share {
    const char* prc;
    const char* size;
    const char* caption;
    /// Of the stage's width; 0 for any width from the narrowest share to the whole width.
    double width;

    // GoogleTest finds this by argument-dependent lookup and names the row in its messages with
    // it.
    friend void PrintTo(const Share& share, std::ostream* out) { *out << share.prc << ' ' << share.caption; }
};

class ButtonWidths : public test::AppTest, public testing::WithParamInterface<Share> {};

TEST_P(ButtonWidths, StayWithinTheScreenAndKeepTheirCaptionReadable) {
    const Share& share = GetParam();
    addPages(base::concat("<page url='Test' className='ContentPage' noMoves='1'><content><button prc='",
                          share.prc, "' size='", share.size, "'>", share.caption,
                          "</button></content></page>"));
    startAtHome();
    open("Test");

    const auto button = user.findAll<BorderBtn>().at(0);
    const Rect frame = button->stageBounds();
    if (share.width > 0) {
        EXPECT_NEAR(frame.width, share.width * stageWidth(), 1);
    }
    // The floor holds for every row: a share of 0.01 still ends up at 0.3 of the stage. The 1
    // allows for rounding.
    EXPECT_GE(frame.width, 0.3 * stageWidth() - 1);
    EXPECT_LE(frame.width, stageWidth());
    EXPECT_GE(frame.x, 0);

    const auto caption = user.findText(share.caption);
    ASSERT_TRUE(caption);
    // A negative horizontal scale would draw the letters backwards, which the rows with a negative
    // share would reveal.
    EXPECT_GT(caption->stageTransform().a, 0) << "not mirrored";
    EXPECT_TRUE(frame.contains(caption->stageBounds()));
    EXPECT_EQ(caption->stageBounds().height, caption->height()) << "drawn at its full size";
}

// A negative share counts by its size, so -0.5 gives 0.5. Shares that are too large stop at the
// size's own limit: -3 gives 0.66 for "small", while 5 gives 1 for "little". Names come from the
// index because test names can't hold the captions' spaces.
INSTANTIATE_TEST_SUITE_P(
    Shares, ButtonWidths,
    testing::Values(Share{"0.9", "wide", "DALEJ", 0.9}, Share{"0.6", "", "DOŁĄCZ TERAZ", 0.6},
                    Share{"-0.5", "little", "DALEJ", 0.5}, Share{"-3", "small", "DALEJ", 0.66},
                    Share{"5", "little", "DALEJ", 1}, Share{"1e300", "little", "DALEJ", 1},
                    Share{"0.01", "little", "DALEJ", 0.3}, Share{"1e-300", "", "DALEJ", 0.3},
                    Share{"0.05", "small", "ZOBACZ WSZYSTKIE PRZEPISY", 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace zok
