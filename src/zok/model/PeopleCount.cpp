#include "zok/model/PeopleCount.h"

#include "base/Number.h"
#include "base/Text.h"
#include "quillaby/framework/remoting/AMFService.h"
#include "zok/model/AppModel.h"
#include "zok/model/Remote.h"
#include "zok/utils/data/AppData.h"

#include <cmath>

namespace zok {
namespace {

std::int32_t storedCount() {
    return AppModel::appData()->inChallengeNow;
}

/// Nothing for a result that is neither a number nor a numeric text.
std::optional<std::int32_t> countIn(const amf::Value& result) {
    std::optional<double> number = result.number();
    if (const auto text = result.text(); text && !base::trim(*text).empty())
        number = base::toNumber(*text);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return base::toInt32(*number);
}

void take(std::int32_t count, const PeopleCount::Receiver& receiver) {
    AppModel::inChallengeNow() = AppModel::appData()->inChallengeNow = count;
    AppModel::appData()->save();
    receiver(count);
}

} // namespace

void PeopleCount::get() {
    if (AppModel::inChallengeNow() == 0)
        refresh();
    else
        take(AppModel::inChallengeNow(), _receiver);
}

void PeopleCount::refresh() {
    using quillaby::AMFService;
    AMFService::addEventListener(AMFService::NO_CONNECTION, {this, &PeopleCount::takeStoredCount});
    const auto onResult = [receiver = _receiver](const amf::Value& result) {
        take(countIn(result).value_or(storedCount()), receiver);
    };
    callServer("numberOfPeopleWhoTookPartInTheCharityActionLunvar", {}, {AppModel::owner(), onResult},
               {this, &PeopleCount::takeStoredCount});
}

void PeopleCount::takeStoredCount() {
    take(storedCount(), _receiver);
}

} // namespace zok
