/*
 * Lays out one item: init builds the frame, the arrows, the scrolling text and at most one extra
 * button, all measured from frameArea, and then starts the slide. The picture is added later, in
 * onShowAnim, and gets its own tween when the page hides. Arrows and side swipes lead to the same
 * neighbours, which are read from fields of the item's entry. The title lies on the page above the
 * scrolling text and fades as that text moves up.
 */
#include "zok/view/pages/modules/news/NewsItemPage.h"

#include "zok/model/data/ShareData.h"
#include "zok/view/pages/modules/Neighbour.h"
#include "zok/view/pages/modules/news/NewsData.h"
#include "zok/view/pages/modules/news/NewsImage.h"
#include "zok/view/ui/btns/Buttons.h"
#include "zok/view/ui/controls/AppScrollContainer.h"
#include "zok/view/ui/controls/SwipeRule.h"

namespace zok {
namespace {

constexpr Neighbour PREVIOUS{NewsData::PREV, Anim::FROM_LEFT};
constexpr Neighbour NEXT{NewsData::NEXT, Anim::FROM_RIGHT};

constexpr Color BODY_COLOR = 0x777777;
constexpr double DISABLED_ALPHA = 0.2;
/// The pixels of scrolling over which the title and its rule fade out, and how much faster the rule runs.
constexpr double TITLE_FADE = 50;
constexpr double RULE_FADE = 30;
constexpr double RULE_SPEED = 3;

// The element's text is a switch and its children hold the details, so an element that is present
// can still be turned off.
bool isGiven(const Xml& element) {
    return quillaby::StringUtils::stringToBoolean(element.text());
}

void share(const Xml& link) {
    ShareData post;
    post.url = link.child("url").text();
    post.desc = link.child("text").text();
    openSharePopup(post);
}

} // namespace

Rect NewsItemPage::frameArea() {
    return {0.04 * stageWidth(), 0.4 * stageHeight(), 0.92 * stageWidth(), 0.58 * stageHeight()};
}

void NewsItemPage::init() {
    const Rect frame = frameArea();
    const auto border = strokeFrame("newsStroke");
    border->setBounds(frame);
    addChild(border);

    const double side = whole(units(78));
    // The arrows and the extra button share this strip, one side high, along the bottom of the
    // frame; the text gets the height above it.
    const double buttonsTop = frame.bottom() - side;
    addArrow(PREVIOUS, "newsBtnArrow", {frame.x, buttonsTop, side, side});
    addArrow(NEXT, "newsBtnArrowR", {frame.x + side, buttonsTop, side, side});

    const double freeHeight = frame.height - side;
    addText({frame.x, frame.y + 0.02 * freeHeight, frame.width, 0.96 * freeHeight});

    const double extraWidth = 0.4 * frame.width;
    // In a frame 1000 wide the button runs from 520 to 920, counted from the frame's left edge.
    addExtraButton({frame.x + 0.92 * frame.width - extraWidth, buttonsTop, extraWidth, side});
    slideIn();
}

void NewsItemPage::onShowAnim() {
    _picture = add<NewsImage>(newsPictureOf(*data()));
}

void NewsItemPage::hideAndDestroy() {
    // The picture is made in onShowAnim, so a page that is left before then has none to fade.
    if (_picture) {
        // Against the page's own slide, so that the picture fades where it stands.
        juggler().tween(
            *_picture, transition().hideTime,
            {.x = -1.5 * stageWidth() * transition().getDir(), .alpha = 0, .easing = Easing::EaseIn});
    }
    SlidingPage::hideAndDestroy();
}

void NewsItemPage::addArrow(const Neighbour& neighbour, std::string_view icon, const Rect& place) {
    const auto arrow =
        framedSquare(place.width, picture(icon),
                     {whileShown(), [this, neighbour] { neighbour.open(*data(), transition()); }},
                     strokeFrame("newsStrokeSelect"));
    arrow->setPosition(place.x, place.y);
    arrow->setEnabled(neighbour.existsFor(*data()));
    // The icon is dimmed by hand from the state set just above, so setEnabled has to come first.
    arrow->options().icon->setAlpha(arrow->isEnabled() ? 1 : DISABLED_ALPHA);
    addChild(arrow);
}

void NewsItemPage::addText(const Rect& place) {
    const Xml content = data()->xml(NewsData::CONTENT);
    const double width = 0.92 * place.width;
    const double left = place.x + 0.04 * place.width;

    const auto title = paragraph(width, content.child("title").text(),
                                 bigFont(unitsX(64), AppModel::COLOR_BROWN, HAlign::Left));
    // This becomes the container's top padding: the text starts below the title, yet can scroll up
    // through the title's place.
    const double bodyTop = title->height() + units(16);
    const auto text = add<AppScrollContainer>(controls::ScrollOptions{
        .bounds = place,
        .layout = {.flow = controls::Flow::Vertical, .padding = {.top = bodyTop}, .hAlign = HAlign::Center},
        .horizontal = controls::ScrollPolicy::On});
    text->addChild(paragraph(width, bindShortWords(content.child("plainText").text()),
                             bigFont(unitsX(34), BODY_COLOR, HAlign::Left)));

    title->setPosition(left, place.y);
    // The title lies over the container, so it must let touches through for a drag that starts on
    // it to scroll the text. The same goes for the rule.
    title->setTouchable(false);
    addChild(title);
    const auto rule = add<Quad>(units(70), units(4), AppModel::COLOR_BROWN);
    // Centres the rule between the title and the text. With place.y = 0, a title 100 high, a gap
    // of 16 and a rule 4 high, y is 106, which leaves 6 on either side.
    rule->setPosition(left, (title->bottom() + place.y + bodyTop - rule->height()) / 2);
    rule->setTouchable(false);

    // The container stores this listener, so it captures itself as a raw pointer; a shared one
    // would be a cycle that keeps it alive.
    const auto giveWay = [text = text.get(), title, rule, left] {
        const double scrolled = text->verticalScrollPosition();
        // At 15 pixels of scrolling the title has alpha 0.7, and the rule has moved 45 to the
        // right and has alpha 0.5. The rule is gone at 30 pixels, the title at 50.
        title->setAlpha(1 - scrolled / TITLE_FADE);
        rule->setX(left + RULE_SPEED * scrolled);
        rule->setAlpha(1 - scrolled / RULE_FADE);
    };
    text->addEventListener(AppScrollContainer::SCROLL, {this, giveWay});
    followSideSwipes(
        *text, whileShown(), [this] { return swipeTo(PREVIOUS); }, [this] { return swipeTo(NEXT); });
}

void NewsItemPage::addExtraButton(const Rect& place) {
    // Captures by reference, which holds because it is called only within this method; the tap
    // listeners outlive the method and therefore copy their elements.
    const auto addButton = [&](std::string label, std::string_view icon, base::Listener onTap) {
        const auto extra = button({.label = std::move(label),
                                   .format = bigFont(unitsX(30), AppModel::COLOR_BTNS),
                                   .icon = picture(icon),
                                   .iconPosition = controls::IconPosition::Right,
                                   .gap = units(14)},
                                  std::move(onTap));
        extra->setBounds(place);
        addChild(extra);
    };

    const Xml content = data()->xml(NewsData::CONTENT);
    // A redirect goes before a share link: an item with both switched on gets the redirect button,
    // and one with neither gets no button.
    if (const Xml redirect = content.child("redirect"); isGiven(redirect)) {
        addButton(redirect.childText("caption").value_or(Model::getWord("NEWS_REDIRECT_BTN")),
                  "newsRedirectIco", {whileShown(), [redirect] { openPage(redirect.child("url").text()); }});
    } else if (const Xml link = content.child("shareUrl"); isGiven(link)) {
        addButton(Model::getWord("NEWS_SHARE_BTN"), "newsShareIco", {whileShown(), [link] { share(link); }});
    }
}

bool NewsItemPage::swipeTo(const Neighbour& neighbour) {
    // The arrows are disabled at an end of the section, but a swipe can still come, so it needs
    // its own check. The result tells the swipe handler whether a page was opened.
    if (!neighbour.existsFor(*data()))
        return false;
    // Set before open, so that the flag is already in place when the page change begins.
    AppModel::anim().touchThrow = true;
    neighbour.open(*data(), transition());
    return true;
}

} // namespace zok
