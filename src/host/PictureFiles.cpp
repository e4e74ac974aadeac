/*
 * Decodes picture bytes into premultiplied RGBA bitmaps and saves picture files into the gallery
 * folder, each on worker threads of its own, so a slow save does not hold up decoding. A job owns
 * the bytes and names it works on, and its result, a bitmap or null, or whether the save
 * succeeded, goes to the caller's callback.
 */
#include "host/PictureFiles.h"

#include "base/Url.h"
#include "host/Disk.h"

#include <QBuffer>
#include <QImageReader>

namespace host {
namespace {

using platform::Bitmap;

constexpr auto BITMAP_FORMAT = QImage::Format_RGBA8888_Premultiplied;

std::shared_ptr<Bitmap> decodeNow(const std::string& bytes) {
    QBuffer buffer;
    // Shares the bytes instead of copying them, so `bytes` must outlive the buffer and the reader.
    buffer.setData(QByteArray::fromRawData(bytes.data(), std::ssize(bytes)));
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The reader tells the size without decoding the picture, so one that is too large is refused
    // before memory is spent on its pixels. A size it cannot tell counts as empty and gives null.
    const QSize size = reader.size();
    if (size.isEmpty() || qint64{size.width()} * size.height() > PictureFiles::MOST_PIXELS)
        return nullptr;

    const QImage image = reader.read().convertToFormat(BITMAP_FORMAT);
    if (image.isNull())
        return nullptr;
    // At four bytes a pixel the rows have no padding, so the whole image is one run of width times
    // height pixels.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(image.constBits());
    return std::make_shared<Bitmap>(
        Bitmap{.width = image.width(),
               .height = image.height(),
               .pixels = {pixels, pixels + qsizetype{image.width()} * image.height()}});
}

bool saveAsNewFile(const std::string& name, const std::string& file, const QString& folder) {
    if (!base::isPlainFileName(name))
        return false;
    const QString fileName = QString::fromStdString(name);
    // The extension starts at the first dot: "a.b.png" splits into "a" and ".b.png".
    const qsizetype dot = fileName.indexOf('.');
    const QString stem = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    return addFile(folder + '/' + stem, extension, file).has_value();
}

} // namespace

QImage viewOf(const Bitmap& bitmap) {
    // A bitmap with too few pixels for its size gives a null image, since QImage would read past
    // their end.
    if (std::ssize(bitmap.pixels) < qint64{bitmap.width} * bitmap.height)
        return {};
    return {reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height, BITMAP_FORMAT};
}

PictureFiles::PictureFiles(QString galleryFolder) : _galleryFolder(std::move(galleryFolder)) {
    // Before any save, since the one thread takes them in turn.
    _saver.run([this] { return removeLeftovers(_galleryFolder); }, base::Callback<int>());
}

void PictureFiles::decode(std::string bytes, base::Callback<std::shared_ptr<Bitmap>> done) {
    _decoders.run([bytes = std::move(bytes)] { return decodeNow(bytes); }, std::move(done));
}

void PictureFiles::addToGallery(std::string name, std::string file, base::Callback<bool> done) {
    _saver.run([this, name = std::move(name),
                file = std::move(file)] { return saveAsNewFile(name, file, _galleryFolder); },
               std::move(done));
}

} // namespace host
