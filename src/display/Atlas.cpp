/*
 * Copies bitmaps into rows, called shelves, on a shared page and hands out textures that point
 * into it. `add` gets a shelf from `shelfFor`, moves its `used` mark along and then copies the
 * pixels. `shelfFor` may seal the page and begin another, so `_page` must be read after that call,
 * not before. Shelf positions hold for the current page alone, which is why `seal` drops both
 * together.
 */
#include "display/Atlas.h"

#include <algorithm>

namespace display {
namespace {

constexpr int PAGE_SIDE = 1024;
/// Each bitmap's edge is repeated once around it, so that smoothing never samples a neighbour.
constexpr int MARGIN = 1;

std::shared_ptr<platform::Bitmap> emptyPage() {
    return std::make_shared<platform::Bitmap>(platform::Bitmap{
        PAGE_SIDE, PAGE_SIDE, std::vector<std::uint32_t>(std::size_t{PAGE_SIDE} * PAGE_SIDE)});
}

// Clamping `y` makes the rows just outside the bitmap repeat its first and last row, corners
// included. The caller must leave MARGIN free pixels on every side of `left` and `top`, or the
// writes land on a neighbour.
void copyWithMargin(const platform::Bitmap& from, platform::Bitmap& page, int left, int top) {
    if (from.pixels.empty())
        return;
    for (int y = -MARGIN; y < from.height + MARGIN; ++y) {
        const auto row = from.pixels.begin() + std::ptrdiff_t{std::clamp(y, 0, from.height - 1)} * from.width;
        const auto target = page.pixels.begin() + std::ptrdiff_t{top + y} * page.width + left;
        std::fill_n(target - MARGIN, MARGIN, row[0]);
        std::copy_n(row, from.width, target);
        std::fill_n(target + from.width, MARGIN, row[from.width - 1]);
    }
    ++page.revision;
}

} // namespace

Texture Atlas::add(const platform::Bitmap& bitmap) {
    Shelf& shelf = shelfFor(bitmap.width + 2 * MARGIN, bitmap.height + 2 * MARGIN);
    const int left = shelf.used + MARGIN;
    const int top = shelf.top + MARGIN;
    shelf.used += bitmap.width + 2 * MARGIN;
    copyWithMargin(bitmap, *_page, left, top);
    return {_page,
            {static_cast<double>(left), static_cast<double>(top), static_cast<double>(bitmap.width),
             static_cast<double>(bitmap.height)}};
}

void Atlas::prepare() {
    if (!_page)
        _page = emptyPage();
}

void Atlas::seal() {
    if (!_page)
        return;
    _page->freeAfterUpload = true;
    // So that a renderer which holds it already takes it again, to let go of its pixels.
    ++_page->revision;
    _page.reset();
    _shelves.clear();
}

Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    // The upper limit keeps low bitmaps from wasting a tall shelf: one that needs 20 rows takes a
    // shelf 20 to 34 high.
    const auto snug = std::ranges::find_if(_shelves, [&](const Shelf& shelf) {
        return shelf.used + width <= PAGE_SIDE && shelf.height >= height &&
               shelf.height <= height * 3 / 2 + 4;
    });
    if (snug != _shelves.end())
        return *snug;

    int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (!_page || top + height > PAGE_SIDE) {
        seal();
        _page = emptyPage();
        top = 0;
    }
    return _shelves.emplace_back(Shelf{top, height});
}

} // namespace display
