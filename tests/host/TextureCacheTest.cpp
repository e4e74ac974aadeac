/*
 * Checks when a bitmap's texture is let go and whether it can be made again from the picture's
 * file. Two tests call a TextureCache directly, the first of them playing motion with endFrame()
 * and rest with releaseUndrawn(). The last goes through a whole QuickWindow and learns of the
 * texture's end from the bitmap's pixels. Textures need a scene graph that is initialized, so each
 * test waits for that before it asks for one.
 */
#include "host/render/TextureCache.h"
#include "host/GuiFixture.h"
#include "host/QuickWindow.h"
#include "platform/DrawList.h"

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// The bytes of the image as a file of the given format, with zero bytes kept, since the string is
// built from the array's length.
std::string fileOf(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

/// A JPEG whose EXIF says that it is to be shown turned a quarter clockwise.
std::string turnedJpegOf(const QImage& image) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, where a plain literal would end at the first one. The
    // literal is split before "Exif" because a hex escape takes every hex digit that follows, and
    // E is one.
    const std::string exif = "\xFF\xE1\x00\x22"
                             "Exif\0\0"
                             "MM\0\x2A\0\0\0\x08"
                             "\0\x01"
                             "\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"
                             "\0\0\0\0"s;
    const std::string jpeg = fileOf(image, "jpeg");
    // The first two bytes of a JPEG mark its start. The EXIF segment goes straight after them,
    // before the segments the writer made.
    return jpeg.substr(0, 2) + exif + jpeg.substr(2);
}

/// A window of the software renderer on no screen.
class Textures : public test::GuiFixture {
protected:
    void SetUp() override {
        _window.resize(8, 8);
        _window.show();
        // A failed ASSERT in SetUp() keeps the test's body from running, so no test asks for a
        // texture too early.
        ASSERT_TRUE(waitUntil([this] { return _window.isSceneGraphInitialized(); }));
    }

    QQuickWindow _window;
};

// Goes through the ways a bitmap can be held. The texture may go only while the picture can still
// be had from elsewhere, from its pixels or its file. Where neither is left, the texture is the
// last copy and has to stay.
TEST_F(Textures, APictureThatKeepsItsFileLetsItsTextureGoAtRestAndIsDecodedAgainWhenDrawn) {
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    const auto file = std::make_shared<const std::string>(fileOf(image, "png"));
    const std::vector<std::uint32_t> pixels(6, 0xFFFF0000);

    // What a bitmap keeps, and when its texture is expected to go. goesAtRest is compared only if
    // the texture outlived the motion, so in the first row it is not looked at.
    struct Case {
        const char* what;
        bool freeAfterUpload;
        bool keepsFile;
        bool goesInMotion;
        bool goesAtRest;
    };
    const Case cases[] = {
        {"pixels that stay", false, false, true, true},
        {"pixels that go, a file kept", true, true, false, true},
        {"pixels that go, no file", true, false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A cache of its own for each case, so no texture or frame count carries over.
        host::TextureCache cache(_window);
        auto bitmap =
            std::make_shared<platform::Bitmap>(platform::Bitmap{.width = 3,
                                                                .height = 2,
                                                                .pixels = pixels,
                                                                .file = test.keepsFile ? file : nullptr,
                                                                .freeAfterUpload = test.freeAfterUpload});
        // The pointer turns null by itself when the texture is deleted, which is how the test sees
        // it go without asking the cache.
        QPointer<QSGTexture> texture = cache.textureOf(bitmap);
        ASSERT_TRUE(texture);
        // Half a second and more of frames that draw something else.
        for (int frame = 0; frame < 40; ++frame)
            cache.endFrame();
        // In motion only the texture whose pixels stay is let go. The one that would have to be
        // decoded from its file waits for rest.
        EXPECT_EQ(texture.isNull(), test.goesInMotion);
        if (!texture.isNull()) {
            // Stands for the moment of rest: now the picture with a file loses its texture, and
            // the one without keeps it.
            cache.releaseUndrawn();
            EXPECT_EQ(texture.isNull(), test.goesAtRest);
        }

        // Drawn again, from the file when the pixels are gone.
        bitmap->pixels.clear();
        // Only the second row gets here. Its pixels are cleared, so a texture of 3 by 2 can come
        // from nothing but the file.
        if (test.keepsFile) {
            QSGTexture* again = cache.textureOf(bitmap);
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->textureSize(), QSize(3, 2));
        }
    }
}

TEST_F(Textures, APictureDecodedAgainIsTurnedAsItsFileSays) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    host::TextureCache cache(_window);
    // The bitmap has no pixels, so the cache has to decode the file at once. The file stores 3 by
    // 2, and a quarter turn makes that 2 by 3; decoding without the turn would give the stored
    // size.
    const auto bitmap = std::make_shared<platform::Bitmap>(platform::Bitmap{
        .width = 2, .height = 3, .file = std::make_shared<const std::string>(turnedJpegOf(image))});
    QSGTexture* texture = cache.textureOf(bitmap);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->textureSize(), QSize(2, 3));
}

/// One quad that covers the window with the bitmap.
platform::DrawList coveredBy(const std::shared_ptr<const platform::Bitmap>& bitmap, float size) {
    using Vertex = platform::DrawList::Vertex;
    constexpr std::array<std::uint8_t, 4> WHITE{255, 255, 255, 255};
    // Texture coordinates run from 0 to 1 and positions from 0 to size: with size 8, corner(1, 0)
    // lies at x 8, y 0. The corners are listed going round the quad, not row by row.
    const auto corner = [&](float u, float v) {
        return Vertex{.x = u * size,
                      .y = v * size,
                      .u = u,
                      .v = v,
                      .tint = WHITE,
                      .source = platform::DrawList::PICTURE};
    };
    return {.quads = {{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}},
            .batches = {{.picture = bitmap, .firstQuad = 0, .quadCount = 1, .blended = false}}};
}

TEST_F(Textures, OnceNothingHasBeenDrawnForASecondAPictureOffTheScreenLetsItsTextureGo) {
    // The software renderer keeps a texture's picture for as long as the texture lives, so pixels that are
    // to be freed after their upload go exactly when their texture goes.
    constexpr int SIZE = 8;
    host::QuickWindow window(QSize(SIZE, SIZE));
    // The file pointer has to be set: pixels that go with no file keep their texture even at rest,
    // as the third case of the first test has it.
    const auto bitmap = std::make_shared<platform::Bitmap>(
        platform::Bitmap{.width = SIZE,
                         .height = SIZE,
                         .pixels = std::vector<std::uint32_t>(SIZE * SIZE, 0xFF0000FF),
                         .file = std::make_shared<const std::string>(),
                         .freeAfterUpload = true});
    ASSERT_TRUE(waitUntil([&] { return window.quickWindow().isSceneGraphInitialized(); }));
    int frames = 0;
    QObject::connect(&window.quickWindow(), &QQuickWindow::afterRendering, [&] { ++frames; });
    // The count is taken before present(), so a frame drawn inside that call is noticed as well as
    // a later one.
    const auto drawn = [&](const platform::DrawList& list) {
        const int before = frames;
        window.present(&list);
        return waitUntil([&] { return frames > before; });
    };

    const platform::DrawList shown = coveredBy(bitmap, SIZE);
    // The same quad without a picture: a frame is still drawn, but the bitmap is no longer in it.
    const platform::DrawList elsewhere = coveredBy(nullptr, SIZE);
    ASSERT_TRUE(drawn(shown));
    ASSERT_TRUE(drawn(elsewhere));
    // Lets whatever the last frame left in the event queue run, so that a texture dropped too
    // early would show in the next check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(bitmap->pixels.empty()) << "let go in the frame after it left the screen";
    // Nothing draws a frame now but the wait for rest.
    EXPECT_TRUE(waitUntil([&] { return bitmap->pixels.empty(); }, 5000)) << "kept at rest";
}

} // namespace
