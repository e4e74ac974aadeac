#include "base/Text.h"
#include "support/app/AppRun.h"

namespace zok {
namespace {

/// On a tall screen, which shows the most cells of a grid and the most of a text.
class DrawCalls : public test::AppTest {
protected:
    DrawCalls() : AppTest({.screen = {1080, 2340}}) {}
};

TEST_F(DrawCalls, AreFewOnTheGuidesPagesWithAllTheirPictures) {
    startAtHome();
    for (const char* address :
         {"FruitsMain", "FruitsListPage", "FilterFruitsMainPage", "EkoZakupyRyby", "News", "CertificatesList",
          "Certificates", "EkoZakupyRyby?item=karp", "Gifts", "GiftsWallpaper?id=0", "GiftsRingtones"}) {
        open(address);
        EXPECT_EQ(mainChain().urlAt(0), base::beforeFirst(address, "?"));
        EXPECT_LE(ownDrawCalls(), 16) << address;
    }
}

} // namespace
} // namespace zok
