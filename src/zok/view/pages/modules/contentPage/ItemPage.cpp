/*
 * Adds stepping between the items of a section to a content page. Arrow clicks and swipes both end
 * in `stepTo`, which asks a `Neighbour` whether it exists and lets it open the page.
 */
#include "zok/view/pages/modules/contentPage/ItemPage.h"

#include "zok/view/ui/btns/BorderBtn.h"

namespace zok {

void ItemPage::showContent() {
    ContentPage::showContent();
    AppModel::addEventListener(AppModel::LEFT_CLICK, {_untilMoved, [this] { movePrev(); }});
    AppModel::addEventListener(AppModel::RIGHT_CLICK, {_untilMoved, [this] { moveNext(); }});
}

Entry ItemPage::section() const {
    const Entry parent = data()->parent();
    // An empty entry stands in for a missing parent, so callers can read its fields without a
    // check.
    return parent ? parent : std::make_shared<quillaby::StructureObj>();
}

void ItemPage::swipeLikeSection() {
    const Xml directions = section()->xml("directions");
    if (section()->flag("directions") &&
        quillaby::StringUtils::stringToBoolean(directions.attribute("hMoves")))
        setDirectionsData(directions);
}

void ItemPage::addButton(std::string_view caption, base::Listener onTap) {
    _scrollContainer->add<BorderBtn>(DataObject{{"caption", caption}})
        ->addEventListener(Event::TRIGGERED, std::move(onTap));
}

bool ItemPage::stepTo(const Neighbour& neighbour) {
    // Checked before `beginThrow`, which cancels the arrow listeners: a page that stays must keep
    // them.
    if (!neighbour.existsFor(*data()))
        return false;
    beginThrow();
    neighbour.open(*data(), transition(), neighbourQuery());
    return true;
}

} // namespace zok
