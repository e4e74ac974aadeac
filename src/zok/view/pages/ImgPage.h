#pragma once

#include "zok/view/pages/SlidingPage.h"

namespace zok {

/// A whole screen drawn as one picture. A small copy slides in, and the full one is laid over it.
class ImgPage final : public SlidingPage {
protected:
    void init() override;
    void onShowAnim() override;

private:
    /// Shows a file of the screens folder shortly after it has loaded.
    void load(const std::string& file, base::Callback<> onLoaded = {});
};

} // namespace zok
