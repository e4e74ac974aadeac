#pragma once

#include "zok/model/data/ModuleData.h"

namespace zok {

/// Turns a module of recipes into a ring of child pages.
class RecipesData final : public ModuleData {
    using ModuleData::ModuleData;

    void onXMLData() override {
        buildItemEntries({.className = "RecipesItemPage"});
        ModuleData::onXMLData();
    }
};

} // namespace zok
