/*
 * Stands in for a picture decoder by reading only the width and the height from a file's header,
 * and writes small PNG files that the same reader accepts. Decoding and saving settle their result
 * at once, but hand it to the fake clock, which delivers it with the set delay.
 */
#include "support/FakePictures.h"

#include "base/Text.h"
#include "support/FakeClock.h"

#include <algorithm>

#include <cstdint>
#include <string_view>

namespace test {
namespace {

using namespace std::string_view_literals;
using platform::Bitmap;

/// The signature and the start of the header chunk; the width and the height follow.
constexpr auto PNG_START = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
constexpr auto JPEG_START = "\xFF\xD8"sv;

int bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    unsigned value = 0;
    // Unsigned bytes keep values above 0x7F from turning negative: 0x02 0x80 gives 2 * 256 + 128 =
    // 640.
    for (const unsigned char byte : bytes.substr(at, length))
        value = value << 8 | byte;
    return static_cast<int>(value);
}

Bitmap jpegSize(std::string_view bytes) {
    constexpr int BASELINE_FRAME = 0xFFC0;
    constexpr int PROGRESSIVE_FRAME = 0xFFC2;
    // Each segment is a two-byte marker and a length that counts itself but not the marker, so a
    // segment at 2 with length 16 leads on to 20. The 9 bytes checked reach to the end of the
    // width in a frame header.
    for (std::size_t at = JPEG_START.size(); at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const int marker = bigEndian(bytes, at, 2);
        if (marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME)
            return {.width = bigEndian(bytes, at + 7, 2), .height = bigEndian(bytes, at + 5, 2)};
    }
    return {};
}

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

void appendBigEndian(std::string& bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0})
        bytes += static_cast<char>(value >> shift);
}

void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typeAndData = std::string(type).append(data);
    png += typeAndData;
    appendBigEndian(png, crc32(typeAndData));
}

} // namespace

Bitmap pictureSize(std::string_view bytes) {
    constexpr std::size_t AT = PNG_START.size();
    if (bytes.starts_with(PNG_START) && bytes.size() >= AT + 8)
        return {.width = bigEndian(bytes, AT, 4), .height = bigEndian(bytes, AT + 4, 4)};
    return bytes.starts_with(JPEG_START) ? jpegSize(bytes) : Bitmap();
}

void FakePictures::decode(std::string bytes, base::Callback<std::shared_ptr<Bitmap>> done) {
    const Bitmap bitmap = pictureSize(bytes);
    // A PNG side of 2^31 or more comes out negative, so it fails here just as 0 does.
    const bool isPicture = bitmap.width > 0 && bitmap.height > 0;
    longestDecodedSide = std::max({longestDecodedSide, bitmap.width, bitmap.height});
    _clock.complete(decodeMs, std::move(done), isPicture ? std::make_shared<Bitmap>(bitmap) : nullptr);
}

void FakePictures::addToGallery(std::string name, std::string file, base::Callback<bool> done) {
    const bool saved = hasGallery && !galleryFails;
    const auto taken = [this](const std::string& candidate) {
        return std::ranges::find(gallery, candidate, &GalleryFile::name) != gallery.end();
    };
    // The number goes before the first dot, or at the end of a name without one: a second
    // "photo.png" becomes "photo-2.png", a third "photo-3.png".
    const std::size_t dot = std::min(name.find('.'), name.size());
    std::string freeName = name;
    for (int number = 2; taken(freeName); ++number)
        freeName = base::concat(name.substr(0, dot), '-', number, name.substr(dot));
    if (saved)
        gallery.push_back({std::move(freeName), std::move(file)});
    _clock.complete(galleryMs, std::move(done), saved);
}

std::string pictureBytes(int width, int height) {
    std::string header;
    for (const int value : {width, height})
        appendBigEndian(header, static_cast<std::uint32_t>(value));
    constexpr std::string_view EIGHT_BIT_RGBA("\x08\x06\0\0\0", 5);
    header += EIGHT_BIT_RGBA;

    // Only the signature is taken, since `appendChunk` writes the length and the type itself. The
    // header has 4 + 4 + 5 = 13 bytes, the same length that stands in PNG_START, so `pictureSize`
    // recognises the file.
    std::string png(PNG_START.substr(0, 8));
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IEND", "");
    return png;
}

} // namespace test
