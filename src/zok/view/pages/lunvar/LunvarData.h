#pragma once

#include "zok/model/data/ModuleData.h"

namespace zok {

/// Turns the campaign's challenges into the pages of their section.
class LunvarData final : public ModuleData {
public:
    using ModuleData::ModuleData;

protected:
    void onXMLData() override;
};

} // namespace zok
