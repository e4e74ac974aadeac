#pragma once

#include "host/Workers.h"
#include "platform/Pictures.h"

#include <QImage>
#include <QString>

namespace host {

/// An image that reads the bitmap's own pixels, and so must not outlive them.
[[nodiscard]] QImage viewOf(const platform::Bitmap& bitmap);

/// Decodes pictures and saves picture files off the app's thread. The gallery is a folder, from which it
/// first removes what saves that a kill cut short have left.
class PictureFiles final : public platform::Pictures {
public:
    /// More than any phone's screen holds, and 64 MB in memory.
    static constexpr qint64 MOST_PIXELS = 4096 * 4096;

    explicit PictureFiles(QString galleryFolder);

    void decode(std::string bytes, base::Callback<std::shared_ptr<platform::Bitmap>> done) override;
    [[nodiscard]] bool canAddToGallery() const override { return true; }
    void addToGallery(std::string name, std::string file, base::Callback<bool> done) override;

private:
    const QString _galleryFolder;
    Workers _decoders{3};
    /// One thread, so that two pictures never pick the same unused name.
    Workers _saver{1};
};

} // namespace host
