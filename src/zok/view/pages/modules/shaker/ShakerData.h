#pragma once

#include "zok/model/data/ModuleData.h"

namespace zok {

/// Turns a module of tips into a ring of child pages.
class ShakerData final : public ModuleData {
    using ModuleData::ModuleData;

    void onXMLData() override {
        buildItemEntries({.className = "ShakerItemPage", .complete = [](auto& entry, const base::Xml& item) {
                              entry.set("uid", item.child("uid").text());
                          }});
        ModuleData::onXMLData();
    }
};

} // namespace zok
