#pragma once

#include "quillaby/utils/structure/StructureObj.h"

namespace quillaby {

/// The entries that a layer shows, level 0 first. Asking past either end is harmless.
struct Chain {
    std::vector<Entry> entries;

    [[nodiscard]] int size() const { return static_cast<int>(entries.size()); }
    [[nodiscard]] bool isEmpty() const { return entries.empty(); }

    /// Null when there is no such level.
    [[nodiscard]] Entry at(int level) const {
        return level >= 0 && level < size() ? entries[level] : nullptr;
    }
    [[nodiscard]] Entry first() const { return at(0); }
    [[nodiscard]] Entry last() const { return at(size() - 1); }

    /// Empty when there is no such level.
    [[nodiscard]] std::string urlAt(int level) const { return at(level) ? at(level)->url : ""; }
    [[nodiscard]] std::string nameAt(int level) const { return at(level) ? at(level)->name : ""; }
    /// That of the deepest entry; empty when there is none.
    [[nodiscard]] std::string fullUrl() const { return last() ? last()->fullUrl : ""; }
};

} // namespace quillaby
