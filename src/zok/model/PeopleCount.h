#pragma once

#include "base/Callback.h"

#include <cstdint>

namespace zok {

/// Fetches the campaign's people count for one user of it, and keeps it in memory and in the user record.
///
/// When the server has no count to give, the stored one takes its place: also when it answers with what is no
/// count. An answer that comes after the user has ended is still stored.
class PeopleCount final : public base::Owner {
public:
    using Receiver = base::Callback<std::int32_t>;

    PeopleCount(const base::Owner* user, Receiver receiver)
        : Owner(user->lifetime()), _receiver(std::move(receiver)) {}

    /// Answers at once when the count is known in this run, and else asks the server.
    void get();
    void refresh();

private:
    void takeStoredCount();

    Receiver _receiver;
    /// How often the stored count has stood in for the server's.
    int _fallbacks = 0;
};

} // namespace zok
