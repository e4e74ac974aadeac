#pragma once

#include "zok/view/pages/SlidingPage.h"
#include "zok/view/pages/modules/contentPage/ItemClasses.h"
#include "zok/view/ui/controls/AppScrollContainer.h"

namespace zok {

/// Shows the `content` element of its entry as a scrolling column of items, and may turn a sideways
/// swipe into a move to the neighbour that its `directions` name.
class ContentPage : public SlidingPage {
public:
    [[nodiscard]] const Xml& directionsData() const { return _directionsData; }
    void setDirectionsData(Xml directions) { _directionsData = std::move(directions); }

protected:
    void init() override;
    /// Builds the container and the items. A subclass sets the fields below first.
    virtual void showContent();
    /// Each tells whether the page is now leaving.
    virtual bool movePrev();
    virtual bool moveNext();
    /// Runs just before a move leaves the page.
    virtual void clearArrowsHandler() {}
    virtual void initClasses();

    /// To be called just before a move: the page will leave at an even speed.
    void beginThrow();
    /// Opens a page, with this one thrown out to the other side.
    void throwTo(std::string_view address, std::string_view from);

    Xml _contentData;
    ItemClasses _itemsClasses;
    std::shared_ptr<AppScrollContainer> _scrollContainer;
    /// In design units.
    int _gapDefault = 20;
    /// The container's top, width and height, in place of the room between the bars.
    std::optional<Rect> _containerSize;

private:
    bool moveTo(std::string_view side, std::string_view from);
    [[nodiscard]] bool directionsFlag(std::string_view name) const;
    [[nodiscard]] Rect containerBounds() const;

    Xml _directionsData;
};

} // namespace zok
