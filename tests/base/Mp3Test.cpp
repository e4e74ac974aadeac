/*
 * Checks isWholeMp3() with files built from small frames and tags. Such a file is a run of whole
 * frames, with ID3v2 tags allowed before it and one ID3v1 tag after it, and must end exactly where
 * the last part ends. The failing cases each break one of these rules or one field of the frame
 * header.
 */
#include "base/Mp3.h"

#include <gtest/gtest.h>

#include <string>

namespace base {
namespace {

/// A frame of layer III whose header has these second and third bytes, filled up to its length.
std::string frame(char versionAndLayer, char rateAndPadding, std::size_t length) {
    std::string bytes{'\xFF', versionAndLayer, rateAndPadding, '\xC4'};
    // The filling has no FF in it, so it cannot pass for the start of another frame.
    bytes.resize(length, '\x55');
    return bytes;
}

// MPEG 1 at 32 kbit/s and 32 kHz: 144 bytes; with the padding bit, 145.
const std::string MPEG1 = frame('\xFB', '\x18', 144);
// 1A is 18 with the padding bit, 02, set, which makes the frame one byte longer.
const std::string MPEG1_PADDED = frame('\xFB', '\x1A', 145);
// MPEG 1 at 128 kbit/s and 44.1 kHz, as most files are: 417 bytes.
const std::string MPEG1_COMMON = frame('\xFB', '\x90', 417);
// MPEG 2 at 8 kbit/s and 16 kHz: 36 bytes; MPEG 2.5 at 8 kbit/s and 8 kHz: 72.
const std::string MPEG2 = frame('\xF3', '\x18', 36);
// A layer III frame of MPEG 2 or 2.5 has 72 * bit rate / sample rate bytes, here 72 * 8000 / 8000;
// MPEG 1 has 144 in place of 72.
const std::string MPEG25 = frame('\xE3', '\x18', 72);

// The size is stored in four bytes of seven bits each, so 300 becomes 00 00 02 2C. It leaves out
// the header of ten bytes, and the footer of ten that a flag adds here.
std::string id3v2(std::size_t bodySize, char flags = 0) {
    std::string tag{'I', 'D', '3', '\x04', '\0', flags};
    for (const int shift : {21, 14, 7, 0})
        tag += static_cast<char>(bodySize >> shift & 0x7F);
    return tag + std::string(bodySize + (flags != 0 ? 10 : 0), '\0');
}

// This tag has a fixed size of 128 bytes, with no length written in it.
const std::string ID3V1 = "TAG" + std::string(125, ' ');

TEST(Mp3, FramesThatRunWholeToTheEndAreOne) {
    for (const std::string& whole : {
             MPEG1,
             MPEG1_COMMON + MPEG1_PADDED + MPEG1,
             MPEG2 + MPEG2,
             MPEG25,
             id3v2(300) + MPEG1,
             id3v2(0) + id3v2(20) + MPEG1,
             id3v2(5, '\x10') + MPEG1, // with a footer
             MPEG1 + MPEG1 + ID3V1,
             id3v2(30) + MPEG2 + ID3V1,
         })
        EXPECT_TRUE(isWholeMp3(whole)) << whole.size();
}

TEST(Mp3, WhatIsCutOffPaddedOrNoSoundIsNot) {
    const std::string song = id3v2(64) + MPEG1_COMMON + MPEG1 + MPEG1_PADDED + ID3V1;
    // Read as a tag, the four characters "ml><" would be its size, more than 228 million bytes.
    const std::string loginPage = "ID3<html><body>Wi-Fi</body>";
    const std::pair<std::string, const char*> cases[] = {
        {"", "empty"},
        {loginPage + "\n", "a page that begins like a tag"},
        {"<html>" + MPEG1, "a page before the frames"},
        {id3v2(20), "a tag alone"},
        {ID3V1, "a closing tag alone"},
        {id3v2(500).substr(0, 10) + MPEG1, "a tag that states more than the body holds"},
        {MPEG1 + MPEG1.substr(0, 143), "the last frame cut off"},
        {song.substr(0, song.size() - 1), "the closing tag cut off"},
        {id3v2(64) + MPEG1_COMMON.substr(0, 200), "cut off in the first frame"},
        {MPEG1.substr(0, 3), "not even a header"},
        {MPEG1 + "\n", "a byte after the frames"},
        {MPEG1 + ID3V1 + MPEG1, "frames after the closing tag"},
        {MPEG1 + "junk" + MPEG1, "junk between frames"},
        {frame('\xFD', '\x18', 144), "layer II"},
        {frame('\xFB', '\x08', 144), "a free bitrate"},
        {frame('\xFB', '\xF8', 144), "a forbidden bitrate"},
        {frame('\xFB', '\x1C', 144), "a reserved sample rate"},
        {frame('\xEB', '\x18', 144), "a reserved version"},
    };
    for (const auto& [bytes, what] : cases)
        EXPECT_FALSE(isWholeMp3(bytes)) << what;
    // The uncut song passes, so its cut form above fails for the missing byte alone.
    EXPECT_TRUE(isWholeMp3(song));
}

} // namespace
} // namespace base
