#pragma once

#include "zok/view/pages/modules/contentPage/items/ContentItem.h"

namespace zok {

class LoaderCircle;

/// The picture of an `image` element: one of the app's own textures (`appImage`), or the remote picture
/// of the screen's size class, whose room is kept free while it loads.
class ItemImage : public ContentItem {
public:
    static constexpr std::string_view IMG_LOADED = "imgLoaded";

    using ContentItem::ContentItem;
    /// The element for one of the app's own textures.
    [[nodiscard]] static Xml appImage(std::string_view name);

    /// Null until the picture is shown.
    [[nodiscard]] const std::shared_ptr<Image>& img() const { return _img; }
    /// Keeps that much room free below the picture.
    void addExtraPadding(double height);
    void destroy() override;

protected:
    struct ImgData {
        double width = 0;
        double height = 0;
        std::string url;
        std::string name;
        /// Whether it is one of the app's own textures.
        bool fa = false;
    };

    virtual void init();
    /// Reads the element, and shows a picture that needs no loading. True when there is one to load.
    bool prepare();
    /// Fits `_imgData` to the screen.
    virtual void checkImgData();
    virtual void addPrelaoder();
    virtual void progressHandler(double ratio);
    /// Calls `gotImg` if the picture is held now, and `removeTraces` in any case.
    virtual void assetsLoaded();
    /// Sizes and adds `_img`.
    virtual void gotImg();
    virtual void removeTraces();

    /// Scales `_imgData` down to that width when it is wider.
    void capWidth(double width);
    void addPlaceholder(base::Size size);
    /// Over that area, or over the stage.
    void addLoaderCircle(std::optional<Rect> area);
    void removeLoaderCircle();
    void loadAfter(double seconds);

    ImgData _imgData;
    std::shared_ptr<Image> _img;

private:
    void build() override { init(); }
    void onRemovedFromStage() override { destroy(); }
    [[nodiscard]] display::Texture heldTexture() const;

    std::shared_ptr<Quad> _placeholder;
    std::shared_ptr<Quad> _spacer;
    std::shared_ptr<LoaderCircle> _loaderCircle;
    base::Scope _showDc{this};
    bool _loading = false;
};

} // namespace zok
