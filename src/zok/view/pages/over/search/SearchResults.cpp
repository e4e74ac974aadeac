/*
 * Runs a query over the loaded documents and shows either the list of hits or a message. Each
 * search first drops the previous list, so a message never stands beside old hits.
 */
#include "zok/view/pages/over/search/SearchResults.h"

#include "base/Text.h"
#include "zok/model/VersionData.h"
#include "zok/view/pages/over/search/Search.h"
#include "zok/view/pages/over/search/SearchReultList.h"
#include "zok/view/ui/preloader/LoaderCircle.h"

namespace zok {
namespace {

constexpr std::size_t SHORTEST_QUERY = 3;

SearchSources loadedDocuments() {
    return {AppModel::versionData()->sXML, AppModel::moduleDatas(), Model::structureXml()};
}

} // namespace

void SearchResults::search(std::string_view str) {
    removeList();
    // Counted in UTF-16 units, not bytes: "żó" takes 4 bytes in UTF-8 but is 2 units, so it is
    // still too short.
    if (base::utf16Length(str) < SHORTEST_QUERY)
        return _message->setText("Podaj co najmniej 3 znaki");

    HitGroups hits = findHits(loadedDocuments(), str);
    if (hits.empty())
        return _message->setText("Nic nie znaleziono. \nWpisz inną frazę. ");

    _message->setText("");
    _list = add<SearchReultList>(std::move(hits));
    _list->addEventListener(SearchReultList::CLOSE_ME, {this, &SearchResults::onHitPicked});
}

void SearchResults::build() {
    _message = paragraph(0.9 * stageWidth(), "", smallFont(units(40), 0x4C4C4C));
    _message->setY(whole(units(30)));
    addChild(_message);
}

void SearchResults::onHitPicked() {
    add<LoaderCircle>(_list->bounds());
    juggler().delayCall(0.4, {this, &SearchResults::removeList});
}

void SearchResults::removeList() {
    // The field is emptied before the list is disposed of, so a second call finds null and does
    // nothing.
    if (const auto list = std::exchange(_list, nullptr))
        list->dispose();
}

} // namespace zok
