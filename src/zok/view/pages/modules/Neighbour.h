#pragma once

#include "zok/view/Anim.h"

namespace quillaby {
class StructureObj;
}

namespace zok {

/// The step from an item of a section to the one before it, or to the one after it.
struct Neighbour {
    /// The field of an item's entry that holds the neighbour's url.
    std::string_view field;
    /// The side that the neighbour comes from.
    std::string_view from;

    [[nodiscard]] bool existsFor(const quillaby::StructureObj& item) const;
    /// The neighbour must exist.
    void open(const quillaby::StructureObj& item, Anim& transition, std::string_view query = {}) const;
};

} // namespace zok
