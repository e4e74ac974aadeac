#pragma once

#include "display/Texture.h"

#include <vector>

namespace display {

/// Packs small bitmaps onto shared pages, so that they are drawn in one call.
/// It holds only the page that it is filling; a full one lives as long as a texture uses it.
class Atlas {
public:
    /// The longest side of a bitmap that may be added.
    static constexpr int LARGEST_SIDE = 384;

    [[nodiscard]] Texture add(const platform::Bitmap& bitmap);
    /// Makes the first page now, which takes milliseconds, and not when the first bitmap is added.
    void prepare();
    /// Ends the page being filled, which then stands alone; the next bitmap begins a new one.
    void seal();

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    [[nodiscard]] Shelf& shelfFor(int width, int height);

    std::shared_ptr<platform::Bitmap> _page;
    std::vector<Shelf> _shelves;
};

} // namespace display
