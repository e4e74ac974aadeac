#pragma once

#include "display/Sprite.h"

namespace zok {

/// The full-screen picture behind all pages. It follows `bgImage` of the app model.
class BgImage final : public display::Sprite {
public:
    static constexpr std::string_view BG_LOADED = "bgLoaded";

    /// Releases the pictures that one which has finished sliding in now covers.
    void hideOthers(const display::DisplayObject& picture);

protected:
    void build() override;

private:
    void onBgImageChange();
    void load();
    void showWhenReady();
    void show();
    void slideOut();

    /// The file name asked for last.
    std::string _bgImage;
    /// The newest is last.
    Children _images;
    base::Scope _showDelay{this};
    /// Of the picture asked for last: a show waits for both.
    bool _loaded = false;
    bool _delayOver = false;
};

} // namespace zok
