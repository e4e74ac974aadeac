/*
 * Shows one message over the page and closes it by timer, touch or a change of the over layer's
 * address. The three closing paths share _closers, which is cancelled as soon as the popup starts
 * leaving.
 */
#include "zok/view/pages/forms/FormPopup.h"

#include "zok/view/ui/btns/Buttons.h"

namespace zok {
namespace {

constexpr int DEFAULT_SECONDS = 2;
constexpr int DEFAULT_FONT_SIZE = 42;
/// The band starts this far beyond the top left corner.
constexpr double BLEED = 24;

} // namespace

void FormPopup::init() {
    const quillaby::Parameters parameters = Model::getParameters(OVER_LAYER);
    const std::string message = unescapeMessage(parameters.get("str").value_or(""));
    const std::string fontSize = parameters.get("fontSize").value_or("");
    const int seconds = base::toInt32(parameters.get("delay").value_or(""));

    const auto band = add<Quad>(stageWidth() + BLEED, 0.4 * stageHeight(), AppModel::COLOR_BROWN);
    band->setPosition(-BLEED, -BLEED);

    const double size = units(fontSize.empty() ? DEFAULT_FONT_SIZE : base::toInt32(fontSize));
    // The message is a key looked up through Model, and "no str" appears when the address carries
    // none.
    const auto text =
        paragraph(0.8 * stageWidth(), bindShortWords(message.empty() ? "no str" : Model::getWord(message)),
                  bigFont(size, AppModel::COLOR_BEIGE));
    centerAcross(*text);
    // Centres the text between the header and the band's height: with 400, 100 and 60 for band,
    // header and text, it starts at 220.
    text->setY(whole((band->height() - headerHeight() - text->height()) / 2) + headerHeight());
    addChild(text);

    slideIn();
    juggler().delayCall(seconds == 0 ? DEFAULT_SECONDS : seconds, {_closers, closeOver});
    touched.connect({_closers, [](const Touch& touch) {
                         if (touch.phase == TouchPhase::Ended)
                             closeOver();
                     }});
    Model::addEventListener(OVER_VIEW_CHANGED,
                            {_closers, [this, query = parameters.get("string")] { giveWayUnless(query); }});
}

void FormPopup::giveWayUnless(const std::optional<std::string>& ownQuery) const {
    // Every message has the same entry, so the page manager sees no change from one to the next.
    if (const auto query = Model::getParameters(OVER_LAYER).get("string"); query != ownQuery) {
        // Built before closeOver, so that nothing here reads the page's data once closing has
        // begun.
        const std::string address = data()->url + "?" + query.value_or("");
        closeOver();
        openOver(address);
    }
}

void FormPopup::hideAndDestroy() {
    // Otherwise the timer or a touch during the slide out would call closeOver again and could
    // close the next message.
    _closers.cancel();
    SlidingPanel::hideAndDestroy();
}

void FormPopup::addCloseButton() {
    const auto button = closeButton("newsCloseXIcoWhite", {_closers, closeOver});
    button->setPosition(stageWidth() - button->width() - units(50), 2 * headerHeight());
    addChild(button);
}

} // namespace zok
