/*
 * Lets the user set an amount with a slider, or type it into the field above. Both ways meet in
 * `setAmount`, which writes the field's text and the donation record together. While the slider is
 * being dragged, the scroll container around it is disabled, so that the page does not scroll
 * along.
 */
#include "zok/view/pages/modules/contentPage/items/AmountSlider.h"

#include "base/Text.h"
#include "controls/ScrollContainer.h"
#include "controls/TextInput.h"
#include "zok/model/data/PayData.h"
#include "zok/view/ui/btns/Buttons.h"
#include "zok/view/ui/controls/SliderZOK.h"

#include <algorithm>
#include <cmath>

namespace zok {
namespace {

using controls::TextInput;

constexpr std::string_view CURRENCY = " zł";
constexpr double LEAST = 10;
constexpr double MOST = 1000;
constexpr double STEP = 10;
/// Only a larger amount is brought back on the next visit.
constexpr double USUAL_AMOUNT = 100;

} // namespace

void AmountSlider::build() {
    const double width = whole(0.84 * stageWidth());
    const auto darkBox = borderFrame("borderTextureDark", width, whole(units(86)));
    const auto lightBox = borderFrame("borderTextureEcru", width, whole(units(70)));
    lightBox->setY(darkBox->bottom());
    addChild(darkBox);
    addChild(lightBox);

    addSlider(lightBox->bounds());
    // Written only after `addSlider`, which compares the type left in the record with this
    // element's to decide whether the old amount may come back.
    AppModel::payData().type = _element.attribute("type").value_or("");
    addField(darkBox->bounds(), lightBox->height());

    const auto label = paragraph(0.3 * width, "Kwota:", arialFont(unitsX(24), WHITE, HAlign::Left));
    label->setPosition(20, _field->bottom() - 8 - label->height());
    label->setTouchable(false);
    addChild(label);
    // Comes last because it needs both the slider, to read, and the field, to write. From here on
    // the record holds the amount shown.
    setAmount(_slider->value());
}

void AmountSlider::addSlider(const Rect& box) {
    const PayData& pay = AppModel::payData();
    // The old amount returns only for the same type of donation and above 100; otherwise
    // `startValue` applies. An amount above 1000 also raises the maximum: 2500 gives a slider up
    // to 2500, while 300 leaves it at 1000.
    const bool resumes = pay.amount > USUAL_AMOUNT && pay.type == _element.attribute("type").value_or("");
    _slider = add<SliderZOK>(controls::SliderOptions{
        .width = 0.9 * box.width,
        .height = box.height,
        .minimum = LEAST,
        .maximum = resumes ? std::max(MOST, pay.amount) : MOST,
        .value = resumes ? pay.amount : base::toInt32(_element.attribute("startValue").value_or("")),
        .step = STEP,
        .thumb = {picture("sliderThumb"), picture("sliderThumbDown")},
        .minimumTrack = {picture("sliderMinimumTrack"), picture("sliderMinimumTrackSelect")},
        .maximumTrack = {picture("sliderMaximumTrack"), picture("sliderMaximumTrackSelect")}});
    _slider->setPosition(0.05 * box.width, box.y);

    _slider->addEventListener(Event::CHANGE, {this, [this] { setAmount(_slider->value()); }});
    _slider->addEventListener(SliderZOK::BEGIN_INTERACTION, {this, [this] { setPageScrolls(false); }});
    _slider->addEventListener(SliderZOK::END_INTERACTION, {this, [this] { setPageScrolls(true); }});
}

void AmountSlider::addField(const Rect& box, double height) {
    _field = add<TextInput>(controls::TextInputOptions{.width = 0.5 * box.width,
                                                       .height = height,
                                                       .padding = {.top = units(7)},
                                                       .format = {"Helvetica", units(44), 0xF3F3F3},
                                                       .keyboard = controls::SoftKeyboard::Number,
                                                       .maxChars = 14});
    centerAcross(*_field, box.width);
    centerDown(*_field, box.height);

    // The currency is cut off while the user edits, so that only the number is left to change.
    // `onFocusOut` puts it back through `setAmount`, whatever was typed.
    const auto dropCurrency = [this] {
        _field->setText(std::string(base::beforeFirst(_field->text(), CURRENCY)));
    };
    _field->addEventListener(TextInput::FOCUS_IN, {this, dropCurrency});
    _field->addEventListener(TextInput::FOCUS_OUT, {this, &AmountSlider::onFocusOut});
}

void AmountSlider::onFocusOut() {
    std::string typed(base::beforeFirst(_field->text(), CURRENCY));
    // A decimal comma becomes a point before the text is read as a number: "12,5 zł" is cut to
    // "12,5" and gives 12.5.
    if (const auto comma = typed.find(','); comma != std::string::npos)
        typed[comma] = '.';

    const double amount = base::toNumber(typed);
    // Text that gives no finite number falls back to the slider's value, and zero or less becomes
    // 1. The slider's limits do not bind a typed amount: 5 stays 5, although the slider begins at
    // 10.
    if (!std::isfinite(amount))
        setAmount(_slider->value());
    else
        setAmount(amount > 0 ? amount : 1);
}

void AmountSlider::setAmount(double amount) {
    _field->setText(base::concat(amount, CURRENCY));
    AppModel::payData().amount = amount;
}

// Climbs to the nearest scroll container and switches only that one. Without one around the item
// nothing happens. Each call with false must be followed by one with true, or the page stays
// unable to scroll.
void AmountSlider::setPageScrolls(bool scrolls) const {
    for (Sprite* outer = parent(); outer; outer = outer->parent()) {
        if (auto* container = dynamic_cast<controls::ScrollContainer*>(outer))
            return container->setEnabled(scrolls);
    }
}

} // namespace zok
