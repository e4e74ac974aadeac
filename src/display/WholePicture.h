#pragma once

#include <optional>
#include <string_view>

namespace display {

enum class PictureFormat { Png, Jpeg };

/// The format of a PNG that runs to its end chunk or a JPEG that runs to its end marker; none for bytes
/// that stop short, as an answer cut off mid-picture does, and for anything else.
///
/// A decoder shows the missing part of a picture as grey, so only this tells half a picture from a whole one.
[[nodiscard]] std::optional<PictureFormat> wholePictureFormat(std::string_view bytes);

/// ".png" or ".jpg".
[[nodiscard]] std::string_view fileExtension(PictureFormat format);

} // namespace display
