#pragma once

#include <string_view>

namespace base {

/// Whether the bytes are one whole MP3 file: MPEG audio layer III frames that run back to back from the
/// first to the end, after any ID3v2 tags of the sizes they state, with at most a closing ID3v1 tag.
/// A body cut off inside a frame, or a login page that happens to begin like a tag, is not one.
[[nodiscard]] bool isWholeMp3(std::string_view bytes);

} // namespace base
