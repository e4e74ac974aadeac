#include "host/PictureFiles.h"

#include "host/Disk.h"
#include "host/QtFixture.h"

#include <QBuffer>

#include <array>
#include <bit>

namespace host {
namespace {

using platform::Bitmap;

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
    bool save(const std::string& name, const std::string& file) {
        return answerTo<bool>([&](auto done) { _pictures.addToGallery(name, file, done); });
    }
    static std::string jpegOf(QColor color) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(color);
        QBuffer buffer;
        image.save(&buffer, "jpg");
        return buffer.data().toStdString();
    }

private:
    PictureFiles _pictures{path("gallery")};
};

TEST_F(Pictures, DecodesToPremultipliedBytesWithRedFirst) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(255, 0, 0, 128));
    const auto bitmap = decode(pngOf(image));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(QSize(bitmap->width, bitmap->height), image.size());
    using Channels = std::array<std::uint8_t, 4>;
    EXPECT_EQ(std::bit_cast<Channels>(bitmap->pixels.at(5)), (Channels{128, 0, 0, 128}));
}

TEST_F(Pictures, RefusesWhatIsNoPictureOrAbsurdlyLarge) {
    QImage large(4097, 4097, QImage::Format_Mono);
    large.fill(0);
    const std::string cutOff = pngOf(large.copy(0, 0, 500, 500)).substr(0, 90);
    for (const std::string& bytes : {std::string(), std::string("<html/>"), cutOff, pngOf(large)})
        EXPECT_FALSE(decode(bytes)) << bytes.size();
}

TEST_F(Pictures, TheGalleryTakesTheFileAsItIsAndNeverReplacesOne) {
    const std::string red = jpegOf(Qt::red);
    const std::string blue = jpegOf(Qt::blue);
    ASSERT_TRUE(save("zok-zubr.jpg", red) && save("zok-zubr.jpg", blue) && save("zok", red));
    EXPECT_EQ(readFile(path("gallery/zok-zubr.jpg")), red);
    EXPECT_EQ(readFile(path("gallery/zok-zubr-2.jpg")), blue);
    EXPECT_EQ(readFile(path("gallery/zok")), red);
}

TEST_F(Pictures, TheGalleryReportsAFailedSave) {
    EXPECT_FALSE(save("../zok.jpg", jpegOf(Qt::red)));
    ASSERT_TRUE(replaceFile(path("gallery"), "a file in the folder's place", Readers::Anyone));
    EXPECT_FALSE(save("zok.jpg", jpegOf(Qt::red)));
}

} // namespace
} // namespace host
