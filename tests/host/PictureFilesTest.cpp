/*
 * Checks how PictureFiles turns file bytes into bitmaps and how it adds pictures to a gallery
 * folder without touching what is already there. The tests make their pictures with Qt's image
 * writer, hand them over through decode() or save(), which run the event loop until the callback
 * answers, and then look at the real files in the fixture's temporary folder. Some saves run while
 * a FakeFileSystem lives, and the end of its scope ends that stretch.
 */
#include "host/PictureFiles.h"

#include "host/Disk.h"
#include "host/FakeFileSystem.h"
#include "host/QtFixture.h"

#include <QBuffer>
#include <QDir>

#include <array>
#include <bit>
#include <filesystem>
#include <optional>
#include <set>
#include <sys/stat.h>

namespace host {
namespace {

using platform::Bitmap;

// PNG loses nothing, so a test can reckon the exact pixels that decoding must give back.
std::string pngOf(const QImage& image) {
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data().toStdString();
}

class Pictures : public test::QtFixture {
protected:
    std::shared_ptr<Bitmap> decode(const std::string& bytes) {
        return answerTo<std::shared_ptr<Bitmap>>([&](auto done) { _pictures.decode(bytes, done); });
    }
    bool save(const std::string& name, const std::string& file) { return save(_pictures, name, file); }
    // Takes the PictureFiles to use, so that a test can set a second one on the same folder, as a
    // program started again would.
    bool save(PictureFiles& pictures, const std::string& name, const std::string& file) {
        return answerTo<bool>([&](auto done) { pictures.addToGallery(name, file, done); });
    }
    [[nodiscard]] std::string gallery(const std::string& name) const {
        return path("gallery/" + QString::fromStdString(name)).toStdString();
    }
    // Each colour gives other bytes, so comparing whole files tells which save a name in the
    // gallery belongs to.
    static std::string jpegOf(QColor color) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(color);
        QBuffer buffer;
        image.save(&buffer, "jpg");
        return buffer.data().toStdString();
    }

private:
    // Built before the test's body runs, when the temporary folder exists but the gallery in it
    // does not. A first save therefore has to make the gallery too.
    PictureFiles _pictures{path("gallery")};
};

TEST_F(Pictures, DecodesToPremultipliedBytesWithRedFirst) {
    QImage image(3, 2, QImage::Format_ARGB32);
    // Half transparent red: premultiplied, its red becomes 255 * 128 / 255 = 128, while alpha
    // stays 128.
    image.fill(qRgba(255, 0, 0, 128));
    const auto bitmap = decode(pngOf(image));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(QSize(bitmap->width, bitmap->height), image.size());
    using Channels = std::array<std::uint8_t, 4>;
    // Index 5 is the last of the 3 * 2 pixels. The cast compares the bytes in the order they have
    // in memory, whatever the machine's byte order.
    EXPECT_EQ(std::bit_cast<Channels>(bitmap->pixels.at(5)), (Channels{128, 0, 0, 128}));
}

TEST_F(Pictures, RefusesWhatIsNoPictureOrAbsurdlyLarge) {
    // One more than 4096 each way, at one bit a pixel, so the test itself needs only some 2 MB for
    // it.
    QImage large(4097, 4097, QImage::Format_Mono);
    large.fill(0);
    // Small enough not to be refused for its size. A PNG's signature and header take 33 bytes, so
    // the first 90 still tell the size, but the picture breaks off.
    const std::string cutOff = pngOf(large.copy(0, 0, 500, 500)).substr(0, 90);
    for (const std::string& bytes : {std::string(), std::string("<html/>"), cutOff, pngOf(large)})
        EXPECT_FALSE(decode(bytes)) << bytes.size();
}

TEST_F(Pictures, TheGalleryTakesTheFileAsItIsAndNeverReplacesOne) {
    const std::string red = jpegOf(Qt::red);
    const std::string blue = jpegOf(Qt::blue);
    // The order counts: red takes the name first, so blue has to move on to "-2". A name without
    // an extension is kept as it is.
    ASSERT_TRUE(save("zok-zubr.jpg", red) && save("zok-zubr.jpg", blue) && save("zok", red));
    EXPECT_EQ(readFile(path("gallery/zok-zubr.jpg")), red);
    EXPECT_EQ(readFile(path("gallery/zok-zubr-2.jpg")), blue);
    EXPECT_EQ(readFile(path("gallery/zok")), red);
}

TEST_F(Pictures, WhateverHoldsANameInTheGalleryKeepsIt) {
    namespace fs = std::filesystem;
    const std::string red = jpegOf(Qt::red);
    // Also where the name can be taken only by creating a file of its own there.
    for (const std::string fileSystem : {"plain", "fat"}) {
        // Made only in the second round and gone at the end of it, so the first round meets the
        // real file system.
        std::optional<test::FakeFileSystem> fat;
        if (fileSystem == "fat")
            fat.emplace(test::FakeFileSystem::likeFat());
        const QString album = path(QString::fromStdString("gallery/album-" + fileSystem));
        const std::string taken = "zok-" + fileSystem;
        // Makes the gallery as well, which the links and the pipe below need. The second folder
        // itself holds a picture's name.
        ASSERT_TRUE(QDir().mkpath(album) &&
                    QDir().mkpath(QString::fromStdString(gallery(taken + "-gory.jpg"))));
        // A link to nothing: a check that follows links would call this name free.
        fs::create_symlink("nowhere.jpg", gallery(taken + "-zubr.jpg"));
        // A link to a folder: a save that followed it would put its file into the album.
        fs::create_symlink(album.toStdString(), gallery(taken + "-las.jpg"));
        // Opening a pipe can block until its other end is opened, so a save must pass it by
        // without opening it.
        ASSERT_EQ(mkfifo(gallery(taken + "-rzeka.jpg").c_str(), 0600), 0);
        for (const char* place : {"-zubr", "-las", "-rzeka", "-gory"}) {
            EXPECT_TRUE(save(taken + place + ".jpg", red)) << taken << place;
            // With "zok-plain-zubr.jpg" held by the link, for example, the picture lands in
            // "zok-plain-zubr-2.jpg".
            EXPECT_EQ(readFile(QString::fromStdString(gallery(taken + place + "-2.jpg"))), red)
                << taken << place;
        }
        EXPECT_EQ(fs::read_symlink(gallery(taken + "-zubr.jpg")), "nowhere.jpg");
        EXPECT_EQ(fs::read_symlink(gallery(taken + "-las.jpg")), album.toStdString());
        EXPECT_TRUE(fs::is_fifo(gallery(taken + "-rzeka.jpg")));
        // Neither folder got a file inside it, through the link or directly.
        EXPECT_TRUE(fs::is_empty(album.toStdString()) && fs::is_empty(gallery(taken + "-gory.jpg")));
    }
}

TEST_F(Pictures, AGalleryThatRefusesToBeAskedNotToReplaceKeepsEveryNameAllTheSame) {
    namespace fs = std::filesystem;
    using host::SystemCalls;
    using test::FakeFileSystem;
    ASSERT_TRUE(QDir().mkpath(path("gallery")));
    // The second name is held by a link to nothing, so the numbering has to step over it as well.
    fs::create_symlink("nowhere.jpg", gallery("zok-zubr-2.jpg"));
    const std::string red = jpegOf(Qt::red);
    const std::string blue = jpegOf(Qt::blue);
    const std::string green = jpegOf(Qt::green);
    {
        const FakeFileSystem refusingTheFlag(
            FakeFileSystem::failing(&SystemCalls::renameWithoutReplacing, EINVAL));
        // Red takes the plain name. Blue finds that one and "-2" held and ends at "-3".
        ASSERT_TRUE(save("zok-zubr.jpg", red) && save("zok-zubr.jpg", blue));
    }
    {
        // Nor does every one of those make links.
        const FakeFileSystem fat(FakeFileSystem::likeFat());
        // Three names are held by now, so green becomes "-4", while "zok-las.jpg" below is free
        // and stays unnumbered.
        EXPECT_TRUE(save("zok-zubr.jpg", green));
        EXPECT_TRUE(save("zok-las.jpg", red));
    }
    EXPECT_EQ(readFile(path("gallery/zok-zubr.jpg")), red);
    EXPECT_EQ(readFile(path("gallery/zok-zubr-3.jpg")), blue);
    EXPECT_EQ(readFile(path("gallery/zok-zubr-4.jpg")), green);
    EXPECT_EQ(readFile(path("gallery/zok-las.jpg")), red);
    EXPECT_EQ(fs::read_symlink(gallery("zok-zubr-2.jpg")), "nowhere.jpg");
    // The whole listing is compared, so a temporary file left behind by one of the saves would
    // show.
    std::set<std::string> kept;
    for (const auto& entry : fs::directory_iterator(gallery("")))
        kept.insert(entry.path().filename());
    EXPECT_EQ(kept, (std::set<std::string>{"zok-zubr.jpg", "zok-zubr-2.jpg", "zok-zubr-3.jpg",
                                           "zok-zubr-4.jpg", "zok-las.jpg"}));
}

TEST_F(Pictures, WhatAKilledSaveLeftInTheGalleryIsRemovedAtTheNextStartAndNothingElse) {
    const std::string red = jpegOf(Qt::red);
    // Saved before the leftovers are laid out, so the first start cannot be what clears them away.
    ASSERT_TRUE(save("zok-zubr.jpg", red)) << "after the first start";
    // Names that merely resemble a leftover: one has seven characters after the dash where the
    // leftover below has eight, the other lies in a subfolder.
    const std::set<std::string> users = {"zok-zubr.jpg", ".partial-0123abc", "album/.partial-kot.jpg"};
    for (const char* name : {".partial-0123abc", "album/.partial-kot.jpg"})
        ASSERT_TRUE(replaceFile(QString::fromStdString(gallery(name)), red, Readers::Anyone));
    // The leftover itself, holding just the first nine bytes of a picture, as a write broken off
    // would.
    ASSERT_TRUE(
        replaceFile(QString::fromStdString(gallery(".partial-0123abcd")), red.substr(0, 9), Readers::Anyone));

    PictureFiles started{path("gallery")};
    // The folder is looked at once this save has answered, so the clearing must be done by then.
    ASSERT_TRUE(save(started, "zok-las.jpg", red));
    std::set<std::string> kept;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(gallery("")))
        kept.insert(std::filesystem::relative(entry.path(), gallery("")));
    std::set<std::string> expected = users;
    // The recursive listing names folders too, hence "album" beside its file. The leftover is in
    // neither set.
    expected.insert({"album", "zok-las.jpg"});
    EXPECT_EQ(kept, expected);
}

TEST_F(Pictures, TheGalleryReportsAFailedSave) {
    // This name would lead out of the gallery into the folder above it.
    EXPECT_FALSE(save("../zok.jpg", jpegOf(Qt::red)));
    // With a plain file at the gallery's path, no folder can be made there, and the save has to
    // answer false.
    ASSERT_TRUE(replaceFile(path("gallery"), "a file in the folder's place", Readers::Anyone));
    EXPECT_FALSE(save("zok.jpg", jpegOf(Qt::red)));
}

} // namespace
} // namespace host
