/*
 * Unfolds a text beneath a header bar by tweening the height of its scroll container. A tap goes
 * the way that sends an event; the owner can then fold other panels the silent way, so that one
 * change does not set off another event. The body is built at the first unfolding.
 */
#include "zok/view/pages/over/OverAccord.h"

#include "controls/ScrollContainer.h"
#include "zok/view/pages/modules/contentPage/items/TextItems.h"
#include "zok/view/pages/over/MenuBar.h"

namespace zok {

void OverAccord::setOpened(bool opened) {
    // `silentChange` has the same test, but without this one the event would go out for an
    // unchanged state.
    if (_opened == opened)
        return;
    silentChange(opened);
    dispatchEvent(SATE_CHANGE, opened);
}

void OverAccord::silentChange(bool opened) {
    if (std::exchange(_opened, opened) == opened)
        return;
    if (!_body)
        addBody();
    // Each real change flips the arrow once, so a repeated call must not get this far.
    _arrow->setScaleY(-_arrow->scaleY());
    // Folding needs a visible body as well. At the end the current state decides, so that a panel
    // opened again in the meantime does not vanish.
    _body->setVisible(true);
    retween(*_body, 0.3,
            {.height = opened ? _spaceHeight : 0,
             .easing = Easing::EaseInOut,
             .onComplete = {this, [this] { _body->setVisible(_opened); }}});
}

void OverAccord::build() {
    _arrow = picture("overAccordBtnIco");
    _header = menuBar({.height = btnHeight(),
                       .skin = tiled(_accord.attribute("bg").value_or("overAccordBtnGrey")),
                       .pressedSkin = tiled("overAccordBtnGreyHover"),
                       .label = _accord.attribute("caption").value_or(""),
                       .icon = _arrow},
                      AppModel::COLOR_BROWN, {this, [this] { setOpened(!_opened); }});
    addChild(_header);
}

void OverAccord::addBody() {
    // It starts with no height right under the header, and the first tween grows it from there.
    _body = add<controls::ScrollContainer>(
        controls::ScrollOptions{.bounds = {_header->x(), _header->bottom(), _header->width(), 0},
                                .layout = {.flow = controls::Flow::Vertical,
                                           .padding = {.top = units(20), .bottom = units(20)},
                                           .hAlign = HAlign::Center},
                                .horizontal = controls::ScrollPolicy::Off});
    for (const Xml& element : _accord.child("content").children()) {
        if (element.name() == "plainText" || element.name() == "plainArialText")
            _body->add<ItemTxtArial>(element);
    }
}

} // namespace zok
