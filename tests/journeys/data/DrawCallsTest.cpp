#include "base/Text.h"
#include "display/Image.h"
#include "support/app/AppRun.h"

#include <algorithm>

namespace zok {
namespace {

/// On a tall screen, which shows the most cells of a grid and the most of a text.
class DrawCalls : public test::AppTest {
protected:
    DrawCalls() : AppTest({.screen = {1080, 2340}}) {}

    /// Those beyond the one that each downloaded picture is bound to cost.
    std::ptrdiff_t ownDrawCalls() {
        const auto isDownloaded = [](const auto& image) {
            return test::Driver::isOnScreen(*image) && base::contains(image->texture().name, "/files/");
        };
        return std::ssize(platform.window.presented->batches) -
               std::ranges::count_if(user.findAll<display::Image>(), isDownloaded);
    }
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
