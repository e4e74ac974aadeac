/*
 * Records what stretched images draw and checks the number and place of the quads. Small bitmaps
 * made in memory serve as textures, and nothing is put on the stage.
 */
#include "controls/StretchedImage.h"

#include "controls/ControlFixture.h"
#include "display/Painter.h"

namespace controls {
namespace {

using StretchedImages = ControlFixture;

display::Texture square(int side, double scale = 1) {
    const std::vector<std::uint32_t> white(static_cast<std::size_t>(side * side), 0xFFFFFFFF);
    return display::Texture::fromBitmap(
        std::make_shared<platform::Bitmap>(platform::Bitmap{side, side, white}), scale);
}

base::Rect areaOf(const platform::DrawList::Quad& quad) {
    // Corners 0 and 2 lie opposite each other, so this holds for upright quads only.
    return {quad[0].x, quad[0].y, quad[2].x - quad[0].x, quad[2].y - quad[0].y};
}

TEST_F(StretchedImages, CornersKeepTheirSizeUntilThereIsNoRoomForThem) {
    NineSliceImage frame(square(4, 0.5), {3, 3, 1, 1});
    frame.setSize(300, 100);
    auto quads = display::Painter::record(frame).quads;
    ASSERT_EQ(quads.size(), 9U);
    // At scale 0.5 the 4 pixel texture measures 8, leaving 8 - 3 - 1 = 4 for the far corner. The
    // middle is then 300 - 3 - 4 = 293 wide.
    EXPECT_EQ(areaOf(quads[4]), (base::Rect{3, 3, 293, 93}));
    EXPECT_EQ(areaOf(quads[8]), (base::Rect{296, 96, 4, 4}));

    ThreeSliceImage arrow(square(16), 0, 6);
    // A width of 5 has no room for the fixed ends, so one quad covers everything.
    arrow.setSize(5, 40);
    quads = display::Painter::record(arrow).quads;
    ASSERT_EQ(quads.size(), 1U);
    EXPECT_EQ(areaOf(quads[0]), (base::Rect{0, 0, 5, 40}));
}

TEST_F(StretchedImages, OnlyATileWithAPatternIsRepeated) {
    TiledImage plain(square(16));
    plain.setSize(640, 1000);
    // Repeating the tile would take 40 * 63 quads; in a single colour one looks the same.
    EXPECT_EQ(display::Painter::record(plain).quads.size(), 1U);

    auto dotted = std::make_shared<platform::Bitmap>(*square(16).bitmap);
    // One clear pixel is enough to make it a pattern.
    dotted->pixels.back() = 0;
    TiledImage pattern(display::Texture::fromBitmap(dotted));
    pattern.setSize(40, 16);
    const auto quads = display::Painter::record(pattern).quads;
    ASSERT_EQ(quads.size(), 3U);
    // 40 / 16 needs three tiles, the last cut at 40 instead of running to 48.
    EXPECT_EQ(std::max({quads[2][0].x, quads[2][1].x, quads[2][2].x}), 40);
}

} // namespace
} // namespace controls
