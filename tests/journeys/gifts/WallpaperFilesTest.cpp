/*
 * Checks the files that saving a wallpaper puts into the phone's gallery, byte for byte and by
 * name. Wallpapers are opened by index and saved with the download button, and the fake gallery
 * keeps the results in the order they were saved. Served files are read from the server's folder
 * on disk for comparison.
 */
#include "journeys/gifts/GiftsTest.h"
#include "support/FakeFiles.h"
#include "support/FakePictures.h"

namespace zok {
namespace {

using testing::ElementsAre;

constexpr const char* BISON_HD = "/files/wallpapers/hd/zubr-o-swicie.jpg";
constexpr const char* BISON_MD = "/files/wallpapers/md/zubr-o-swicie.jpg";

class WallpaperFiles : public test::GiftsTest {
protected:
    static std::string served(const char* path) {
        return *test::fileOnDisk(std::string(ZOK_SERVER_FOLDER) + path);
    }

    void saveWallpaper(int index) {
        // Opens the page anew each time, because a successful save leads away from it.
        open(base::concat("GiftsWallpaper?id=", index));
        tapAndSettle("POBIERZ");
    }

    std::vector<std::string> galleryNames() {
        std::vector<std::string> names;
        for (const auto& picture : platform.pictures.gallery)
            names.push_back(picture.name);
        return names;
    }
};

TEST_F(WallpaperFiles, TheGalleryGetsTheDownloadedFileNamedAfterTheWallpaper) {
    start();
    saveWallpaper(0);
    saveWallpaper(1);
    saveWallpaper(0);
    // Names come from the file in the address with zok- in front; a second copy of the first
    // picture gets -2 instead of replacing it.
    EXPECT_THAT(galleryNames(),
                ElementsAre("zok-zubr-o-swicie.jpg", "zok-morskie-oko.jpg", "zok-zubr-o-swicie-2.jpg"));
    ASSERT_FALSE(platform.pictures.gallery.empty());
    EXPECT_TRUE(platform.pictures.gallery[0].file == served(BISON_HD)) << "not the file as it was served";
}

TEST_F(WallpaperFiles, APictureCutOffIsNeitherShownNorSavedAndAWholeSizeStandsInForThePreviewOnly) {
    const std::string whole = served(BISON_HD);
    // Only two bytes are missing, so nearly all of the picture is there and it must still count as
    // cut off.
    server.setResponse(BISON_HD, {whole.substr(0, whole.size() - 2)});
    start();
    saveWallpaper(0);
    EXPECT_TRUE(user.findImage(BISON_MD));
    EXPECT_TRUE(platform.pictures.gallery.empty()) << "saved a smaller size than the screen asks for";
    EXPECT_FALSE(user.sees(Model::getWord("WALLPAPER_SAVED")));
    // A damaged file kept here would be used again on the next try.
    for (const auto& [path, bytes] : platform.files.documents)
        EXPECT_FALSE(path.ends_with("hd/zubr-o-swicie.jpg")) << "a cut-off picture was kept";

    server.answerNormally();
    // The same page tries again and now gets the whole file, without being reopened.
    tapAndSettle("POBIERZ");
    ASSERT_EQ(platform.pictures.gallery.size(), 1U);
    EXPECT_TRUE(platform.pictures.gallery[0].file == whole);
}

TEST_F(WallpaperFiles, AFileNamedOddlyGetsAPlainName) {
    // The first address is decoded and loses its query, the second keeps only its last part, and
    // the third decodes to two dots, which leaves just zok. All end in .png, even where the
    // address says .jpg.
    publish("wallpapers", R"(
        <item><name>A</name><content><image><hd>/w/%C5%BCubr%20nocą.png?v=3</hd></image></content></item>
        <item><name>B</name><content><image><hd>/w/..%2F..%2Fx.jpg</hd></image></content></item>
        <item><name>C</name><content><image><hd>/w/%2E%2E</hd></image></content></item>)");
    for (const char* path : {"/w/%C5%BCubr%20nocą.png", "/w/..%2F..%2Fx.jpg", "/w/%2E%2E"})
        server.setResponse(path, {test::pictureBytes(100, 100)});
    start();
    for (const int wallpaper : {0, 1, 2})
        saveWallpaper(wallpaper);
    EXPECT_THAT(galleryNames(), ElementsAre("zok-żubr nocą.png", "zok-x.png", "zok.png"));
}

} // namespace
} // namespace zok
