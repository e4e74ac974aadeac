/*
 * Builds a multi-line field for the donation's comment, with the element's text as its prompt. The
 * field starts with the comment in the donation record and writes it back on losing focus, so an
 * item built later shows it again.
 */
#include "zok/view/pages/modules/contentPage/items/ExtraDescription.h"

#include "controls/TextInput.h"
#include "zok/model/data/PayData.h"
#include "zok/view/ui/btns/Buttons.h"

namespace zok {

using controls::TextInput;

void ExtraDescription::build() {
    TextInput& field =
        *add<TextInput>(controls::TextInputOptions{.width = whole(0.84 * stageWidth()),
                                                   .height = whole(units(190)),
                                                   .background = borderFrame("borderTextureOver"),
                                                   .padding = controls::Padding::all(units(12)),
                                                   .text = AppModel::payData().comment,
                                                   .format = {"Helvetica", units(28), 0xF3F3F3, HAlign::Left},
                                                   .prompt = _element.text(),
                                                   .promptFormat = smallFont(unitsX(32), 0xD8D8D8),
                                                   .multiline = true});
    // Both handlers hold the field by reference, so they must not outlive it; that is why the
    // field itself is given as their owner below.
    const auto onFocusIn = [&field] { field.setBackground(borderFrame("borderTextureDark")); };
    const auto onFocusOut = [&field] {
        field.setBackground(borderFrame("borderTextureOver"));
        // The only place that saves the comment: text still being typed reaches the record when
        // the focus leaves.
        AppModel::payData().comment = field.text();
    };
    field.addEventListener(TextInput::FOCUS_IN, {field, onFocusIn});
    field.addEventListener(TextInput::FOCUS_OUT, {field, onFocusOut});
}

} // namespace zok
