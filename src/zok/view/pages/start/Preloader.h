#pragma once

#include "quillaby/framework/view/pageManager/TesselPage.h"

namespace zok {

class ProgressBar;

/// The start-up page: loads textures, language and the content listing, then opens the first real page.
class Preloader final : public quillaby::TesselPage {
protected:
    void init() override;
    void hideAndDestroy() override { destroy(); }

private:
    void onProgress(double share);
    void loadVersionData();
    void onVersionData();
    [[nodiscard]] std::optional<std::string> firstAddress() const;

    std::shared_ptr<ProgressBar> _progressBar;
};

} // namespace zok
