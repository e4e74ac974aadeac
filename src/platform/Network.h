#pragma once

#include "platform/Files.h"

#include <cstddef>
#include <string>

namespace platform {

/// HTTP and HTTPS. Every request is answered once, as a later event, with the whole body or with
/// none: no connection, a status other than 2xx, a redirect to another scheme, host or port, a cut-off or
/// oversized body, TIMEOUT_MS of silence, or an answer that creeps.
///
/// A request that waits for a connection behind others is not silent. A request whose callback's owner has
/// ended is given up at once, and no longer holds a connection. No answer is read past the largest body
/// that the network allows, whatever its framing: with a length, in chunks, compressed, or up to the end of
/// the connection; a compressed one is held to it as it unfolds.
class Network {
public:
    static constexpr int TIMEOUT_MS = 8000;
    /// An answer creeps when it brings fewer than CREEP_BYTES in any span of its creep time.
    static constexpr std::size_t CREEP_BYTES = 1024;
    /// What a page waits for creeps from when it is sent, so a server that drips its answer keeps a page
    /// waiting no longer than a silent one does, while a large answer on a slow line arrives.
    static constexpr int PROMPT_CREEP_MS = TIMEOUT_MS;
    /// A picture or sound creeps once its answer has begun.
    static constexpr int CREEP_MS = 15'000;
    /// The largest body of a download, a picture, a sound or a module.
    static constexpr std::size_t LARGEST_DOWNLOAD = 32 * 1024 * 1024;

    virtual ~Network() = default;

    /// For pictures and sounds, which may take long on a slow line.
    virtual void get(const std::string& url, base::Callback<Bytes> done) = 0;
    /// For what a page waits for, the requests below: sent at once, whatever pictures and sounds are under
    /// way, and held to PROMPT_CREEP_MS. Also none when the answer grows past `largestAnswer`.
    virtual void getPromptly(const std::string& url, std::size_t largestAnswer,
                             base::Callback<Bytes> done) = 0;
    /// Also none when the answer grows past `largestAnswer`, which is then read no further, whatever its
    /// framing: with a length, in chunks, compressed, or up to the end of the connection.
    virtual void post(const std::string& url, const std::string& contentType, std::string body,
                      std::size_t largestAnswer, base::Callback<Bytes> done) = 0;
};

} // namespace platform
