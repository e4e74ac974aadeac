#pragma once

#include "zok/model/data/ModuleData.h"

namespace zok {

/// The fish module. It marks each category with its `color` and `index`, and each fish with its
/// category's `color`, `category` and `categoryIndex`.
class FishesData final : public ModuleData {
public:
    /// The lights of a traffic light: buy, limit, do not buy.
    static constexpr int CATEGORY_COUNT = 3;

    using ModuleData::ModuleData;

    /// The first three. The guide has no advice to give about the fishes of any further one.
    [[nodiscard]] std::vector<base::Xml> categories() const;
    /// Those of all categories, in the file's order.
    [[nodiscard]] std::vector<base::Xml> fishes() const;

protected:
    void onXMLData() override;
};

} // namespace zok
