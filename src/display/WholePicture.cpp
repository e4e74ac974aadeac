#include "display/WholePicture.h"

#include <cstddef>
#include <cstdint>

namespace display {
namespace {

using namespace std::string_view_literals;

constexpr auto PNG_SIGNATURE = "\x89PNG\r\n\x1A\n"sv;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, length))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// Each chunk is its length, its type, its data and a checksum; the last one is "IEND".
bool isWholePng(std::string_view bytes) {
    constexpr std::size_t LENGTH_AND_TYPE = 8;
    constexpr std::size_t CHECKSUM = 4;
    std::size_t at = PNG_SIGNATURE.size();
    bool first = true;
    while (at + LENGTH_AND_TYPE + CHECKSUM <= bytes.size()) {
        const std::size_t length = bigEndian(bytes, at, 4);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (first && type != "IHDR")
            return false;
        if (length > bytes.size() - at - LENGTH_AND_TYPE - CHECKSUM)
            return false;
        if (type == "IEND")
            return true;
        at += LENGTH_AND_TYPE + length + CHECKSUM;
        first = false;
    }
    return false;
}

/// Segments with a length follow the start marker; after a scan's header comes its coded data, where a
/// 0xFF byte is always followed by 0 or a restart marker, up to the next segment. The end marker closes it.
bool isWholeJpeg(std::string_view bytes) {
    constexpr unsigned MARKER = 0xFF;
    constexpr unsigned END = 0xD9;
    constexpr unsigned START_OF_SCAN = 0xDA;
    constexpr unsigned FIRST_RESTART = 0xD0;
    constexpr unsigned LAST_RESTART = 0xD7;
    const auto byteAt = [bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };

    std::size_t at = 2;
    while (at + 2 <= bytes.size()) {
        if (byteAt(at) != MARKER)
            return false;
        const unsigned marker = byteAt(at + 1);
        if (marker == MARKER) { // fill byte
            ++at;
            continue;
        }
        if (marker == END)
            return true;
        if ((marker >= FIRST_RESTART && marker <= LAST_RESTART) || marker == 0x01) {
            at += 2; // markers without a length
            continue;
        }
        if (at + 4 > bytes.size())
            return false;
        const std::size_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2)
            return false;
        at += 2 + length;
        if (marker != START_OF_SCAN)
            continue;
        // Coded data runs to the first 0xFF that is neither stuffed nor a restart.
        while (at + 1 < bytes.size() &&
               !(byteAt(at) == MARKER && byteAt(at + 1) != 0 &&
                 !(byteAt(at + 1) >= FIRST_RESTART && byteAt(at + 1) <= LAST_RESTART)))
            ++at;
    }
    return false;
}

} // namespace

std::optional<PictureFormat> wholePictureFormat(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE))
        return isWholePng(bytes) ? std::optional(PictureFormat::Png) : std::nullopt;
    if (bytes.starts_with("\xFF\xD8"sv))
        return isWholeJpeg(bytes) ? std::optional(PictureFormat::Jpeg) : std::nullopt;
    return std::nullopt;
}

std::string_view fileExtension(PictureFormat format) {
    return format == PictureFormat::Png ? ".png" : ".jpg";
}

} // namespace display
