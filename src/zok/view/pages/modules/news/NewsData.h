#pragma once

#include "zok/model/data/ModuleData.h"

namespace zok {

/// Turns the news, or the certificates, into the item pages of their section.
class NewsData final : public ModuleData {
public:
    /// The fields of an item's entry. The first and the last item have only one neighbour.
    static constexpr std::string_view CONTENT = "contentData";
    static constexpr std::string_view PREV = "prevNews";
    static constexpr std::string_view NEXT = "nextNews";

    using ModuleData::ModuleData;

protected:
    void onXMLData() override {
        buildItemEntries({.className = "NewsItemPage",
                          .ring = false,
                          .contentField = CONTENT,
                          .prevField = PREV,
                          .nextField = NEXT});
        ModuleData::onXMLData();
    }
};

} // namespace zok
