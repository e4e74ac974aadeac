#pragma once

#include "zok/view/pages/modules/contentPage/items/ContentItem.h"

namespace controls {
class Slider;
class TextInput;
} // namespace controls

namespace zok {

/// The amount of a donation, chosen with a slider or typed. It writes the app's donation record.
class AmountSlider final : public ContentItem {
public:
    using ContentItem::ContentItem;

private:
    void build() override;
    void addSlider(const Rect& box);
    void addField(const Rect& box, double height);
    void onFocusOut();
    void setAmount(double amount);
    void setPageScrolls(bool scrolls) const;

    std::shared_ptr<controls::Slider> _slider;
    std::shared_ptr<controls::TextInput> _field;
};

} // namespace zok
