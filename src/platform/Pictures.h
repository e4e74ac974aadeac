#pragma once

#include "base/Callback.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Pixels in rows from the top, each the bytes red, green, blue and alpha, premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    /// Empty on a platform that never draws, and where `file` stands for them.
    std::vector<std::uint32_t> pixels;
    /// The picture file that the renderer decodes whenever it needs pixels that are not there.
    std::shared_ptr<const std::string> file;
    /// Raised by whoever changes the pixels of a bitmap that may have been drawn already.
    std::uint32_t revision = 0;
    /// Whether it should be drawn through reduced copies when it is shown small.
    bool mipmaps = false;
    /// Set by its owner when nothing will change or read the pixels any more: the renderer then lets go of
    /// them once it holds the texture, and keeps the texture for as long as the bitmap lives.
    bool freeAfterUpload = false;
};

/// Picture files and the device's photo gallery.
class Pictures {
public:
    virtual ~Pictures() = default;

    /// Answers as a later event; with null for bytes that are no picture, or one absurdly large.
    virtual void decode(std::string bytes, base::Callback<std::shared_ptr<Bitmap>> done) = 0;

    [[nodiscard]] virtual bool canAddToGallery() const = 0;
    /// Adds a picture file as it is, under a plain file name or, when anything has that one (a picture, a
    /// folder, a link that leads nowhere), the first of "<stem>-2<extension>", "<stem>-3<extension>", …
    /// that is free; never replacing anything. Tells as a later event whether it was saved.
    virtual void addToGallery(std::string name, std::string file, base::Callback<bool> done) = 0;
};

} // namespace platform
