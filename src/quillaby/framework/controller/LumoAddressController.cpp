/*
 * Reacts to address changes of the default layer and of the named layers, both through `show`.
 * That function stores the parameters, looks the path up in the layer's page tree, extends the
 * result by automatic first pages, records it in the history and hands it to the Model as the new
 * view state. A path that the tree lacks leads to the layer's home address instead.
 */
#include "quillaby/framework/controller/LumoAddressController.h"

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "quillaby/framework/controller/lumoaddress/LumoAddress.h"
#include "quillaby/framework/controller/viewaddress/ViewAddress.h"
#include "quillaby/framework/model/Model.h"

#include <cmath>

namespace quillaby {
namespace {

constexpr char RAW_QUERY[] = "string";

/// Absent when the tree does not hold the path. Names past an entry without children are ignored.
std::optional<Chain> walk(const PageMap& tree, const std::vector<std::string>& names) {
    Chain chain;
    const PageMap* level = &tree;
    for (const std::string& name : names) {
        const Entry entry = level->find(name);
        if (!entry)
            return std::nullopt;
        chain.entries.push_back(entry);
        level = &entry->childrens;
        if (level->isEmpty())
            break;
    }
    return chain;
}

// Absent and empty differ for `show`: absent sends the layer to its home address, while an empty
// chain is shown as it is. A layer without a tree, or an empty path whose home entry is missing,
// gives the empty chain. The home URL is looked up as one name of the top level, not split at "/".
std::optional<Chain> find(const std::vector<std::string>& names, std::string_view viewId) {
    const PageTree tree = Model::getStructureData(viewId);
    if (!tree)
        return Chain();
    if (names.empty())
        return walk(*tree, {Model::getHomeURL(viewId)}).value_or(Chain());
    return walk(*tree, names);
}

Entry firstPageOf(const StructureObj& entry) {
    const std::vector<Entry> children = entry.childrensArray();
    if (!entry.randomPage || children.size() == 1)
        return children.front();
    // Rounding draws the first and the last child half as often as the others.
    return children[std::lround(platform::random().next() * static_cast<double>(children.size() - 1))];
}

// Extends only the chain, so the stored address stays the shorter one. It ends at an entry without
// the flag or without children, and at once for an empty chain.
void descend(Chain& chain) {
    while (chain.last() && chain.last()->autoFirstPage && !chain.last()->childrens.isEmpty())
        chain.entries.push_back(firstPageOf(*chain.last()));
}

void show(const AddressEvent& address, std::string_view viewId) {
    // Stored first, so that the pages of this address can read them.
    Parameters parameters = address.parameters();
    // Replaces a query parameter that is itself called "string". The text ends at a second "?",
    // whereas the parsed parameters come from the whole query.
    parameters.values[RAW_QUERY] = base::beforeFirst(address.queryString(), "?");
    Model::setParameters(std::move(parameters), viewId);

    std::optional<Chain> chain = find(address.pathNames(), viewId);
    if (!chain) {
        // Cannot go round forever: if the home address is missing from the tree too, opening it
        // again equals the stored address and is ignored.
        Model::getURL(Model::getHomeURL(viewId), viewId);
        return;
    }
    descend(*chain);
    // Must come before the next line, which moves the chain away.
    Model::history().record(*chain, viewId);
    Model::setViewState(std::move(*chain), viewId);
}

} // namespace

void LumoAddressController::init(std::string_view trackingString) {
    _trackingString = trackingString;
    LumoAddress::addEventListener(LumoAddressEvent::CHANGE,
                                  {this, &LumoAddressController::onLumoAddressChange});
    ViewAddress::addEventListener(ViewAddressEvent::CHANGE,
                                  {this, &LumoAddressController::onViewAddressChange});
}

void LumoAddressController::onViewAddressChange(base::Event& event) {
    // The event carries only the address, so the layer is asked of ViewAddress. Layers that were
    // not added, or were removed, are skipped.
    const std::string viewId = ViewAddress::viewId();
    if (Model::PMS().contains(viewId))
        show(event.dataAs<ViewAddressEvent>(), viewId);
}

void LumoAddressController::onLumoAddressChange(base::Event& event) {
    const auto queryBefore = Model::parameters().get(RAW_QUERY);
    show(event.dataAs<LumoAddressEvent>(), Model::DEFAULT_VIEW);
    // `show` has replaced the parameters by now, hence the copy taken before it. A new path with
    // the same query sends no event.
    if (Model::parameters().get(RAW_QUERY) != queryBefore)
        Model::dispatchEvent(Model::PARAMETERS_CHANGED);
}

} // namespace quillaby
