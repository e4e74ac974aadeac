#pragma once

#include "platform/Files.h"

#include <cstddef>
#include <string>

namespace platform {

/// HTTP and HTTPS. Every request is answered once, as a later event, with the whole body or with
/// none: no connection, a status other than 2xx, a redirect to another scheme, host or port, a cut-off or
/// oversized body, 8 s of silence.
///
/// A request whose callback's owner has ended is given up at once, and no longer holds a connection.
class Network {
public:
    static constexpr int TIMEOUT_MS = 8000;
    /// A server that drips its answer keeps a waiting page no longer than a silent one does.
    static constexpr int DEADLINE_MS = TIMEOUT_MS;
    /// A picture or sound whose answer brings fewer than CREEP_BYTES in any CREEP_MS creeps.
    static constexpr std::size_t CREEP_BYTES = 1024;
    static constexpr int CREEP_MS = 15'000;

    virtual ~Network() = default;

    /// For pictures and sounds, which may take long on a slow line: none after silence, or when the
    /// answer creeps.
    virtual void get(const std::string& url, base::Callback<Bytes> done) = 0;
    /// For what a page waits for, the requests below: sent at once, whatever pictures and sounds are under
    /// way, and none when the whole answer has not come within DEADLINE_MS of sending.
    virtual void getPromptly(const std::string& url, base::Callback<Bytes> done) = 0;
    /// Also none when the answer grows past `largestAnswer`, which is then read no further.
    virtual void post(const std::string& url, const std::string& contentType, std::string body,
                      std::size_t largestAnswer, base::Callback<Bytes> done) = 0;
};

} // namespace platform
