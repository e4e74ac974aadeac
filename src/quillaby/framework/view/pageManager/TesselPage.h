#pragma once

#include "quillaby/framework/view/pageManager/Page.h"

namespace quillaby {

/// The base of an app's pages: Page's lifecycle, with hooks for assets and for sliding in and out.
///
/// Most pages override `init`, `hideAndDestroy` to start their exit, and `destroy` to clean up after it.
class TesselPage : public Page {
public:
    TesselPage();

    /// The page has slid in.
    virtual void onShowAnim() {}
    /// The page has slid out.
    virtual void onHideAnim() { destroy(); }
    /// The page's clean-up. An override ends with `destroyPage`.
    virtual void destroy() { destroyPage(); }

protected:
    void initialize() override;
    /// When true, `loadAssets` is called in place of `init`, and ends with `addPageManagerAndInit`.
    [[nodiscard]] virtual bool assetsNeeded() const { return false; }
    virtual void loadAssets() {}
    void init() override {}

    void hideAndDestroy() override { hideFlattenPage(); }
    /// Slides a snapshot of the page out to the right, and then calls `onHide`.
    virtual void hideFlattenPage();
    virtual void showFlattenPage() { renderMe(); }
    /// Takes the snapshot and puts it behind the page's other children.
    virtual void renderMe();
    virtual void onShow() { disposeSnapshot(); }
    virtual void onHide() { destroyPage(); }

    /// Tells the manager that the page has finished, upon which the manager disposes it.
    void destroyPage();

    /// The snapshot; null while there is none.
    std::shared_ptr<display::DisplayObject> _flattenImage;

private:
    void disposeSnapshot();
};

} // namespace quillaby
