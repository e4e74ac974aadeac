#pragma once

#include "zok/model/data/ModuleData.h"
#include "zok/view/pages/SlidingPage.h"

namespace zok {

/// The base of the gift pages, which load the module that their entry names and stay invisible until they
/// have something to show.
class GiftModulePage : public SlidingPage {
protected:
    void init() override;
    /// The module has arrived, with or without a document.
    virtual void onData(const ModuleData& gifts) = 0;
    /// Makes the page visible and slides it in, after a short wait.
    void reveal();

private:
    std::optional<ModuleData> _gifts;
};

} // namespace zok
