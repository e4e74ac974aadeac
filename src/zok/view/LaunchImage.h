#pragma once

#include "display/Sprite.h"
#include "platform/Device.h"

namespace platform {
struct Bitmap;
}

namespace zok {

/// The picture that fills the screen from the first frame until the first page background.
class LaunchImage final : public display::Sprite {
public:
    void destroy();

protected:
    void build() override;

private:
    void show(const std::shared_ptr<platform::Bitmap>& bitmap);

    /// What iOS allowed before the picture locked the screen.
    std::optional<platform::AutoOrientation> _autoOrientation;
};

} // namespace zok
