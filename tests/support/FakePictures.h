#pragma once

#include "platform/Pictures.h"

namespace test {

class FakeClock;

/// Reads only the size of a PNG or JPEG file, and keeps a gallery in memory.
class FakePictures final : public platform::Pictures {
public:
    explicit FakePictures(FakeClock& clock) : _clock(clock) {}

    void decode(std::string bytes, base::Callback<std::shared_ptr<platform::Bitmap>> done) override;
    bool canAddToGallery() const override { return hasGallery; }
    void addToGallery(std::shared_ptr<const platform::Bitmap> bitmap, base::Callback<bool> done) override;

    bool hasGallery = true;
    bool galleryFails = false;
    double galleryMs = 0;
    std::vector<std::shared_ptr<const platform::Bitmap>> gallery;

private:
    FakeClock& _clock;
};

/// Bytes that FakePictures decodes to a picture of that size.
[[nodiscard]] std::string pictureBytes(int width, int height);

} // namespace test
