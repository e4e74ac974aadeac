/*
 * Checks two matters of layout in the fruit pages: that the strip of letters leaves the product's
 * content free at several screen sizes, and that a one-letter word stays on the line of the word
 * after it. The first compares positions on the stage, the second the exact text of a message.
 */
#include "base/Text.h"
#include "support/app/AppRun.h"
#include "zok/view/pages/modules/contentPage/items/ContentItem.h"
#include "zok/view/pages/modules/friuts/ItemCalendar.h"
#include "zok/view/pages/modules/friuts/LetterItem.h"

namespace zok {
namespace {

class LetterStripRoom : public test::AppTest, public testing::WithParamInterface<base::Size> {
protected:
    // The screen size is an argument of the app's construction, so the parameter goes in through
    // the base constructor and not in a later setup.
    LetterStripRoom() : AppTest({.screen = GetParam()}) {}
};

TEST_P(LetterStripRoom, TheStripLeavesTheProductUncovered) {
    startAtHome();
    for (const char* product : {"agrest", "zurawina"}) {
        open("FruitsMain");
        open(base::concat("FilterFruitsMainPage?item=", product, "&back=FruitsMain"));
        user.wait(2.5);

        const auto letters = user.findAll<LetterItem>();
        ASSERT_FALSE(letters.empty());
        const double stripLeft = letters.front()->stageBounds().x;
        // A strip beyond the right edge would let the comparisons below pass without proving
        // anything.
        ASSERT_LT(stripLeft, stageWidth()) << "the strip is on screen";

        std::vector<std::shared_ptr<DisplayObject>> shown;
        for (const auto& item : user.findAll<ContentItem>())
            shown.push_back(item);
        for (const auto& calendar : user.findAll<ItemCalendar>())
            shown.push_back(calendar);
        // Guards against a loop over too few items, which would pass just as easily.
        ASSERT_GE(shown.size(), 4U) << "a title, a picture, some text and a calendar";
        for (const auto& item : shown) {
            const Rect place = item->stageBounds();
            EXPECT_LE(place.right(), stripLeft) << product << ": " << typeid(*item).name();
            EXPECT_GE(place.x, 0) << product << ": " << typeid(*item).name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LetterStripRoom,
                         testing::Values(base::Size{640, 1136}, base::Size{480, 800}, base::Size{1080, 2340},
                                         base::Size{1536, 2048}),
                         [](const auto& info) {
                             // Gives each size a readable test name such as 640x1136.
                             return base::concat(info.param.width, "x", info.param.height);
                         });

using EmptyMonth = test::AppTest;

TEST_F(EmptyMonth, KeepsItsOneLetterWordsWithTheNextWord) {
    server.setModule("fruits",
                     "<data lastUpdate='1798201000'><item><name>Burak</name><url>burak</url>"
                     "<content><calendar><month id='1'>1</month></calendar></content></item></data>");
    startAtHome();
    open("FruitsListPage?month=x&monthnum=1");
    const auto message =
        user.findText("Niestety, w tym miesiącu w Polsce nie występują sezonowe warzywa lub owoce.");
    ASSERT_TRUE(message);
    // The lookup uses plain spaces; the text itself must have U+00A0 after each "w", which forbids
    // a line break there.
    EXPECT_EQ(message->text(),
              "Niestety, w\u00A0tym miesiącu w\u00A0Polsce nie występują sezonowe warzywa lub owoce.");
}

} // namespace
} // namespace zok
