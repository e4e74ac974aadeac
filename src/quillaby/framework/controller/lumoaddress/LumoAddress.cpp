/*
 * Adds a start-up announcement to the stored address: the first listener or hook starts a timer,
 * which reports the address as it then stands. Later changes are announced by `store`.
 */
#include "quillaby/framework/controller/lumoaddress/LumoAddress.h"

#include "platform/Clock.h"
#include "platform/Platform.h"

#include <utility>

namespace quillaby {
namespace {

constexpr double POLL_MS = 10;

} // namespace

// Any query is dropped. From "/a/b/c", page "x" gives "a/b/x/", to which `store` adds the leading
// "/" when strict.
void LumoAddress::setSubPage(std::string_view page) {
    std::vector<std::string> names = getPathNames();
    names.resize(2);
    setValue(base::concat(base::join(names, "/"), '/', page, '/'));
}

void LumoAddress::addEventListener(std::string_view type, base::Listener listener, int priority) {
    AddressHolder::addEventListener(type, std::move(listener), priority);
    getInstance().startPolling();
}

void LumoAddress::setOnChange(base::Callback<> hook) {
    AddressHolder::setOnChange(std::move(hook));
    getInstance().startPolling();
}

void LumoAddress::setOnInit(base::Callback<> hook) {
    AddressHolder::setOnInit(std::move(hook));
    getInstance().startPolling();
}

// The flag is never reset, so a listener added after the timer has ended gets no start-up
// announcement.
void LumoAddress::startPolling() {
    if (!std::exchange(_pollStarted, true))
        platform::clock().every(POLL_MS, {_polling, [this] { poll(); }});
}

void LumoAddress::poll() {
    if (isAwaited(LumoAddressEvent::INIT) && !std::exchange(_initialised, true))
        announce(LumoAddressEvent::INIT);
    // Checked after INIT, so a CHANGE listener added by an INIT listener is served in the same
    // tick. Until someone awaits CHANGE, the timer goes on.
    if (isAwaited(LumoAddressEvent::CHANGE)) {
        _polling.cancel();
        announce(LumoAddressEvent::CHANGE);
    }
}

} // namespace quillaby
