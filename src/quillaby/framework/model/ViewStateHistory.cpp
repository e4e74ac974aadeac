/*
 * Keeps a growing list of chains per layer and finds the previous address in it, which `back`
 * hands to the model to open; going back removes nothing from the list here.
 */
#include "quillaby/framework/model/ViewStateHistory.h"

#include "base/Log.h"
#include "quillaby/framework/model/Model.h"

namespace quillaby {

const std::vector<Chain>* ViewStateHistory::getHistory(std::string_view viewId) const {
    const auto found = _chains.find(viewId);
    // The map does not move its lists, so the pointer stays good while chains are added, though
    // pointers to single chains may not.
    return found == _chains.end() ? nullptr : &found->second;
}

void ViewStateHistory::setHistory(std::vector<Chain> chains, std::string_view viewId) {
    _chains[std::string(viewId)] = std::move(chains);
}

void ViewStateHistory::record(const Chain& chain, std::string_view viewId) {
    std::vector<Chain>& chains = _chains[std::string(viewId)];
    if (!chain.isEmpty())
        chains.push_back(chain);
}

Chain ViewStateHistory::lastView(std::string_view viewId) const {
    const auto* chains = getHistory(viewId);
    // With chains A, B and C this gives B; with A alone, the model's current chain.
    return chains && chains->size() >= 2 ? (*chains)[chains->size() - 2] : Model::getViewState(viewId);
}

std::optional<std::string> ViewStateHistory::lastAddress(std::string_view viewId) const {
    const std::string address = lastView(viewId).fullUrl();
    // Without an address, `back` opens nothing.
    return address.empty() ? std::nullopt : std::optional(address);
}

void ViewStateHistory::back(std::string_view viewId) const {
    Model::getURL(lastAddress(viewId), viewId);
}

void ViewStateHistory::traceHistory() const {
    base::log(toString());
}

std::string ViewStateHistory::toString() const {
    std::string text;
    for (const auto& [viewId, chains] : _chains) {
        text += base::concat('[', viewId, ".length:", chains.size(), "]\n");
        for (const Chain& chain : chains)
            text += chain.fullUrl() + '\n';
    }
    return text;
}

} // namespace quillaby
