#pragma once

#include "support/app/AppRun.h"
#include "zok/utils/data/AppData.h"
#include "zok/view/ui/modules/CounterItem.h"

namespace zok {

class HomeJourney : public test::AppTest {
protected:
    static constexpr const char* COUNT_METHOD = "numberOfPeopleWhoTookPartInTheCharityActionLunvar";
    /// One day in each period of the shipped home page.
    static constexpr platform::LocalTime APPEAL_DAY{.year = 2027, .month = 3, .day = 27, .hour = 20};
    static constexpr platform::LocalTime TAX_DAY{.year = 2027, .month = 3, .day = 27, .hour = 21};
    static constexpr platform::LocalTime SUMMER_DAY{.year = 2027, .month = 5, .day = 1};

    /// What the counter's cells show, from the left and with a space between them.
    [[nodiscard]] std::string cells() const {
        std::string shown;
        for (const auto& cell : user.findAll<CounterItem>())
            shown += (shown.empty() ? "" : " ") + cell->str();
        return shown;
    }

    /// The user record as the next start would find it.
    [[nodiscard]] static AppData stored() { return {}; }
};

} // namespace zok
