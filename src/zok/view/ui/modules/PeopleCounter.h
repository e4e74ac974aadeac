#pragma once

#include "zok/model/PeopleCount.h"
#include "zok/view/ui/modules/CounterModule.h"

namespace zok {

/// Shows how many people have signed the appeal, a digit to a cell, and keeps the number fresh.
class PeopleCounter final : public CounterModule {
public:
    using CounterModule::CounterModule;

protected:
    void build() override { _count.get(); }

private:
    void onCount(std::int32_t count);
    void createCounter() override;
    void showDigits();
    void addHelpButton();

    PeopleCount _count{this, {this, &PeopleCounter::onCount}};
    std::int32_t _people = 0;
    std::string _digits;
    /// Null until the first count has come.
    std::shared_ptr<TextField> _headline;
    std::shared_ptr<TextField> _signedBy;
};

} // namespace zok
