#include "zok/model/PeopleCount.h"

#include "base/Number.h"
#include "base/Text.h"
#include "quillaby/framework/remoting/AMFService.h"
#include "zok/model/AppModel.h"
#include "zok/model/Remote.h"
#include "zok/utils/data/AppData.h"

#include <limits>

namespace zok {
namespace {

std::int32_t storedCount() {
    return AppModel::appData()->inChallengeNow;
}

/// A count is a number from 0 to the largest 32-bit integer, given as a number or a text, and cut to its
/// whole part. Anything else is no count at all, rather than one to wrap.
std::optional<std::int32_t> countIn(const amf::Value& result) {
    std::optional<double> number = result.number();
    if (const auto text = result.text(); text && !base::trim(*text).empty())
        number = base::toNumber(*text);
    const bool isCount = number && *number >= 0 && *number <= std::numeric_limits<std::int32_t>::max();
    return isCount ? std::optional(base::toInt32(*number)) : std::nullopt;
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
    // A server out of reach sends "noConnection" before the call fails, and one fallback is enough.
    const auto onFailure = [this, fallbacks = _fallbacks] {
        if (_fallbacks == fallbacks)
            takeStoredCount();
    };
    callServer("numberOfPeopleWhoTookPartInTheCharityActionLunvar", {}, {AppModel::owner(), onResult},
               {this, onFailure});
}

void PeopleCount::takeStoredCount() {
    ++_fallbacks;
    take(storedCount(), _receiver);
}

} // namespace zok
