#pragma once

#include "platform/Pictures.h"

#include <string_view>

namespace test {

class FakeClock;

/// Reads only the size of a PNG or JPEG file, and keeps a gallery in memory.
class FakePictures final : public platform::Pictures {
public:
    explicit FakePictures(FakeClock& clock) : _clock(clock) {}

    void decode(std::string bytes, base::Callback<std::shared_ptr<platform::Bitmap>> done) override;
    bool canAddToGallery() const override { return hasGallery; }
    void addToGallery(std::string name, std::string file, base::Callback<bool> done) override;

    struct GalleryFile {
        std::string name;
        std::string file;
    };

    /// How long a decoding takes.
    double decodeMs = 0;
    /// The longest side of the pictures decoded so far.
    int longestDecodedSide = 0;
    bool hasGallery = true;
    bool galleryFails = false;
    double galleryMs = 0;
    /// In the order they were added, each under the name the app asked for or the first free one after it.
    std::vector<GalleryFile> gallery;

private:
    FakeClock& _clock;
};

/// A whole PNG file that FakePictures decodes to a picture of that size.
[[nodiscard]] std::string pictureBytes(int width, int height);
/// The size that FakePictures reads from a PNG or JPEG file, without pixels; 0 by 0 for anything else.
[[nodiscard]] platform::Bitmap pictureSize(std::string_view bytes);

} // namespace test
