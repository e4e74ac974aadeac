#include "zok/view/pages/modules/Neighbour.h"

#include "base/Text.h"
#include "quillaby/utils/structure/StructureObj.h"
#include "zok/model/Navigation.h"

namespace zok {

bool Neighbour::existsFor(const quillaby::StructureObj& item) const {
    const std::string url = item.text(field).value_or("");
    // The only item of a ring is its own neighbour; "leaving" for itself would leave the page frozen.
    return item.parent() && !url.empty() && url != item.url;
}

void Neighbour::open(const quillaby::StructureObj& item, Anim& transition, std::string_view query) const {
    transition.setFrom(from);
    openPage(base::concat(item.parent()->fullUrl, '/', item.text(field).value(), query));
}

} // namespace zok
