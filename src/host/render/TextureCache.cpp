#include "host/render/TextureCache.h"

#include "host/PictureFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

namespace host {
namespace {

/// About half a second of motion.
constexpr std::uint64_t KEPT_FRAMES = 30;

/// Called by Qt, on whichever thread, when nothing reads the pixels any more: the GPU has its copy. They are
/// freed on the app's thread, the one thread that may change a bitmap while frames are drawn.
void freePixels(void* bitmap) {
    std::shared_ptr<const platform::Bitmap> uploaded(
        std::move(*static_cast<std::shared_ptr<const platform::Bitmap>*>(bitmap)));
    delete static_cast<std::shared_ptr<const platform::Bitmap>*>(bitmap);
    if (auto* app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            app,
            [uploaded] {
                // Made changeable by its owner, who promised that nothing reads them any more.
                std::vector<std::uint32_t>().swap(const_cast<platform::Bitmap&>(*uploaded).pixels);
            },
            Qt::QueuedConnection);
    }
}

} // namespace

TextureCache::TextureCache(QQuickWindow& window) : _window(window), _blank(upload(nullptr)) {}

QSGTexture* TextureCache::textureOf(const std::shared_ptr<const platform::Bitmap>& bitmap) {
    if (!bitmap)
        return _blank.get();
    const auto found = _entries.find(bitmap);
    if (found != _entries.end() && found->second.texture && found->second.revision == bitmap->revision) {
        found->second.lastFrame = _frame;
        return found->second.texture.get();
    }
    if (bitmap->pixels.empty() && !bitmap->file)
        return _blank.get();
    Entry& entry = _entries[bitmap];
    entry = {.texture = upload(bitmap),
             .revision = bitmap->revision,
             .lastFrame = _frame,
             .alone = bitmap->freeAfterUpload,
             .hasFile = bitmap->file != nullptr};
    return entry.texture.get();
}

/// A picture that stands alone is not decoded again while things move: that would cost frames.
void TextureCache::endFrame() {
    releaseUnless(_frame > KEPT_FRAMES ? _frame - KEPT_FRAMES : 0, false);
    ++_frame;
}

void TextureCache::releaseUndrawn() {
    releaseUnless(_frame > 0 ? _frame - 1 : 0, true);
}

void TextureCache::releaseUnless(std::uint64_t drawnSince, bool evenAlone) {
    std::erase_if(_entries, [drawnSince, evenAlone](const auto& item) {
        const Entry& entry = item.second;
        const bool remade = !entry.alone || (evenAlone && entry.hasFile);
        return item.first.expired() || (remade && entry.lastFrame < drawnSince);
    });
}

/// The pixels are read later in this same frame, while the draw list still holds their bitmap; one that
/// frees them holds it itself until they are read.
std::unique_ptr<QSGTexture>
TextureCache::upload(const std::shared_ptr<const platform::Bitmap>& bitmap) const {
    const platform::Bitmap& pixels = bitmap ? *bitmap : _transparentPixel;
    QImage image = viewOf(pixels);
    if (bitmap && bitmap->pixels.empty()) {
        const auto& file = *bitmap->file;
        QBuffer buffer;
        buffer.setData(QByteArray::fromRawData(file.data(), std::ssize(file)));
        // Turned as the first decoding turned it.
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        image = reader.read().convertToFormat(viewOf(_transparentPixel).format());
        if (image.isNull())
            image = viewOf(_transparentPixel);
    } else if (bitmap && bitmap->freeAfterUpload) {
        image = QImage(image.constBits(), image.width(), image.height(), image.format(), freePixels,
                       new std::shared_ptr<const platform::Bitmap>(bitmap));
    }
    QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureHasAlphaChannel;
    options.setFlag(QQuickWindow::TextureHasMipmaps, pixels.mipmaps);
    std::unique_ptr<QSGTexture> texture(_window.createTextureFromImage(image, options));
    texture->setFiltering(QSGTexture::Linear);
    texture->setMipmapFiltering(pixels.mipmaps ? QSGTexture::Linear : QSGTexture::None);
    return texture;
}

} // namespace host
