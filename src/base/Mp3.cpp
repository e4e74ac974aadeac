#include "base/Mp3.h"

#include <array>
#include <cstddef>
#include <optional>

namespace base {
namespace {

constexpr std::size_t ID3V2_HEADER = 10;
constexpr std::size_t ID3V1_TAG = 128;
constexpr std::size_t FRAME_HEADER = 4;

unsigned byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

/// The size of the ID3v2 tag at the start, header and footer included; none when there is none.
std::optional<std::size_t> id3v2Size(std::string_view bytes) {
    if (bytes.size() < ID3V2_HEADER || !bytes.starts_with("ID3"))
        return std::nullopt;
    constexpr unsigned FOOTER_PRESENT = 0x10;
    std::size_t size = 0;
    for (std::size_t at = 6; at < ID3V2_HEADER; ++at) {
        // A size of four bytes, seven bits each, so that it never looks like a frame's sync.
        if (byteAt(bytes, at) > 0x7F)
            return std::nullopt;
        size = size << 7 | byteAt(bytes, at);
    }
    return ID3V2_HEADER + size + ((byteAt(bytes, 5) & FOOTER_PRESENT) != 0 ? ID3V2_HEADER : 0);
}

/// The length of the layer III frame whose header is at the start; none for anything else.
std::optional<std::size_t> frameLength(std::string_view bytes) {
    if (bytes.size() < FRAME_HEADER)
        return std::nullopt;
    const unsigned header = byteAt(bytes, 0) << 24 | byteAt(bytes, 1) << 16 | byteAt(bytes, 2) << 8;
    constexpr unsigned SYNC = 0xFFE00000;
    const unsigned version = header >> 19 & 3; // 0 MPEG 2.5, 1 reserved, 2 MPEG 2, 3 MPEG 1
    const unsigned layer = header >> 17 & 3;   // 1 is layer III
    const unsigned bitrateIndex = header >> 12 & 15;
    const unsigned rateIndex = header >> 10 & 3;
    const unsigned padding = header >> 9 & 1;
    // A free bitrate gives no length, and index 15 is forbidden.
    if ((header & SYNC) != SYNC || version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 ||
        rateIndex == 3)
        return std::nullopt;

    constexpr std::array<unsigned, 15> MPEG1_KBPS{0,   32,  40,  48,  56,  64,  80, 96,
                                                  112, 128, 160, 192, 224, 256, 320};
    constexpr std::array<unsigned, 15> MPEG2_KBPS{0,  8,  16, 24,  32,  40,  48, 56,
                                                  64, 80, 96, 112, 128, 144, 160};
    constexpr std::array<unsigned, 3> MPEG1_RATES{44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const unsigned bitrate = (mpeg1 ? MPEG1_KBPS : MPEG2_KBPS)[bitrateIndex] * 1000;
    // MPEG 2 halves the rates of MPEG 1, and MPEG 2.5 halves them again.
    const unsigned sampleRate = MPEG1_RATES[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    // 1152 samples to a frame in MPEG 1, 576 in the others, at 8 bits a byte.
    const unsigned samplesPerByte = mpeg1 ? 144 : 72;
    return samplesPerByte * bitrate / sampleRate + padding;
}

/// Whether frames follow each other from the start to exactly the end.
bool framesRunWhole(std::string_view bytes) {
    bool anyFrame = false;
    while (!bytes.empty()) {
        const auto length = frameLength(bytes);
        if (!length || *length > bytes.size())
            return false;
        bytes.remove_prefix(*length);
        anyFrame = true;
    }
    return anyFrame;
}

} // namespace

bool isWholeMp3(std::string_view bytes) {
    while (const auto tag = id3v2Size(bytes)) {
        if (*tag > bytes.size())
            return false;
        bytes.remove_prefix(*tag);
    }
    if (framesRunWhole(bytes))
        return true;
    const bool closingTag =
        bytes.size() >= ID3V1_TAG && bytes.substr(bytes.size() - ID3V1_TAG).starts_with("TAG");
    return closingTag && framesRunWhole(bytes.substr(0, bytes.size() - ID3V1_TAG));
}

} // namespace base
