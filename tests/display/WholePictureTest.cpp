#include "display/WholePicture.h"

#include "support/FakeFiles.h"
#include "support/FakePictures.h"

#include <gmock/gmock.h>

namespace display {
namespace {

using namespace std::string_literals;

std::string renderedFile(const std::string& path) {
    const std::string* bytes = test::fileOnDisk(ZOK_SERVER_FOLDER + path);
    return bytes ? *bytes : "";
}

/// Every way of stopping short: in the first bytes, at many places in the middle, just before the end.
std::vector<std::size_t> cuts(std::size_t size) {
    std::vector<std::size_t> lengths{0, 1, 2, 3, 8, 9, 20, 33};
    constexpr std::size_t PLACES = 97;
    for (std::size_t place = 1; place < PLACES; ++place)
        lengths.push_back(size * place / PLACES);
    for (std::size_t short_ = 1; short_ <= 12; ++short_)
        lengths.push_back(size - short_);
    return lengths;
}

/// A JPEG's structure without the pixels: a thumbnail inside a segment, which has an end marker of its own,
/// and two scans with stuffed bytes, a restart marker and fill bytes.
const std::string HANDMADE_JPEG = "\xFF\xD8"s                                 // start
                                  "\xFF\xE1\x00\x08\xFF\xD8\xFF\xD9\x00\x00"s // thumbnail
                                  "\xFF\xDA\x00\x04\x01\x02"s
                                  "\x12\xFF\x00\x34\xFF\xD3\x56"s // scan
                                  "\xFF\xFF\xDA\x00\x03\x01"s
                                  "\xFF\x00\xFF\x00"s // second scan
                                  "\xFF\xD9"s;        // end

TEST(WholePicture, WholeFilesAreKnownAndEveryCutOneIsNot) {
    const std::pair<std::string, PictureFormat> files[] = {
        {renderedFile("/files/thumbs/sd/puchacz.jpg"), PictureFormat::Jpeg},
        {renderedFile("/files/fruits/sd/agrest.png"), PictureFormat::Png},
        {test::pictureBytes(3, 2), PictureFormat::Png},
        {HANDMADE_JPEG, PictureFormat::Jpeg},
    };
    for (const auto& [file, format] : files) {
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(wholePictureFormat(file), format) << file.size();
        EXPECT_EQ(wholePictureFormat(file + "\0\0"s), format) << "bytes after the end are no harm";
        for (const std::size_t length : cuts(file.size()))
            EXPECT_EQ(wholePictureFormat(file.substr(0, length)), std::nullopt)
                << length << " of " << file.size();
    }
}

TEST(WholePicture, WhatOnlyBeginsLikeAPictureIsNone) {
    const std::string png = test::pictureBytes(3, 2);
    const std::string signature = png.substr(0, 8);
    for (const std::string& bytes : {
             "<html>Zaloguj się</html>"s, "GIF89a\x01\0\x01\0\0\0\0;"s,
             "\xFF\xD8\xFF\xD9"s.insert(2, "\x00"s),                      // no marker after the start
             "\xFF\xD8\xFF\xE0\x00\x01\xFF\xD9"s,                         // a segment shorter than its length
             "\xFF\xD8\xFF\xDA\x00\x03\x01\x12\x34"s,                     // a scan that never ends
             signature + "\0\0\0\0IEND\xAE\x42\x60\x82"s,                 // no header chunk
             signature + png.substr(8, 4) + "IDAT" + png.substr(16),      // first chunk not the header
             png.substr(0, 8) + "\x7F\xFF\xFF\xFFIHDR"s + png.substr(16), // a length beyond the end
         })
        EXPECT_EQ(wholePictureFormat(bytes), std::nullopt) << bytes.size();
}

} // namespace
} // namespace display
