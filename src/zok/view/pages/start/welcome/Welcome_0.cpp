/*
 * Makes the greeting and its arrow, leaves their placing to the virtual arrange, then adds the
 * skip button and slides in.
 */
#include "zok/view/pages/start/welcome/Welcome_0.h"

#include "zok/view/ui/btns/WelcomeArrow.h"

namespace zok {

void Welcome_0::init() {
    const auto arrow = std::make_shared<WelcomeArrow>(buttonData("arrowBtn"));
    arrow->setScale(units(1));
    arrange(headline(), arrow);
    addSkipButton();
    slideIn();
}

void Welcome_0::arrange(const std::shared_ptr<DisplayObject>& text,
                        const std::shared_ptr<DisplayObject>& arrow) {
    addCentered(*this, text, 0.42 * stageHeight());
    // Hangs from the text's lower edge, so the text must be placed first.
    addCentered(*this, arrow, text->bottom() + units(20));
}

} // namespace zok
