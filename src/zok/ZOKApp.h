#pragma once

#include "display/Sprite.h"

namespace zok {

class KivaCheck;
class StructureLoader;
class StructureOverLoader;

/// The entry: reads the page registries, sets up the app-wide facilities and starts the root view.
class ZOKApp final : public display::Sprite {
public:
    /// Bubbles up when the first page background is on screen.
    static constexpr std::string_view BG_IMAGE = "BG_IMAGE";

    ZOKApp();
    ~ZOKApp() override;

protected:
    void build() override;
    void onDispose() override;

private:
    void onStructureLoaded();

    std::unique_ptr<KivaCheck> _kivaCheck;
    std::unique_ptr<StructureOverLoader> _structureOverLoader;
    std::unique_ptr<StructureLoader> _structureLoader;
};

/// Sets the screen border from the stage's present width.
void updateBorder();

} // namespace zok
