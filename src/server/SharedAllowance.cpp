/*
 * Keeps a count of free bytes under one mutex: take() waits until enough are free and subtracts
 * them, and the end of the share adds them back.
 */
#include "server/SharedAllowance.h"

namespace server {

SharedAllowance::Share::~Share() {
    // A share that was moved from holds null and returns nothing, so its bytes are counted once.
    if (!_allowance)
        return;
    {
        const std::scoped_lock lock(_allowance->_mutex);
        _allowance->_free += _bytes;
    }
    // Wakes every waiter, because they may want different amounts and a single one woken might
    // still find too little.
    _allowance->_given.notify_all();
}

std::optional<SharedAllowance::Share> SharedAllowance::take(std::size_t bytes,
                                                            std::chrono::milliseconds wait) {
    std::unique_lock lock(_mutex);
    if (!_given.wait_for(lock, wait, [&] { return _free >= bytes; }))
        return std::nullopt;
    _free -= bytes;
    return Share(*this, bytes);
}

} // namespace server
