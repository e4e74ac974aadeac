#pragma once

#include "platform/Files.h"

#include <string>

namespace platform {

/// HTTP and HTTPS. Every request is answered once, as a later event, with the whole body or with
/// none: no connection, a status other than 2xx, a cut-off or oversized body, 8 s of silence.
class Network {
public:
    static constexpr int TIMEOUT_MS = 8000;

    virtual ~Network() = default;

    virtual void get(const std::string& url, base::Callback<Bytes> done) = 0;
    virtual void post(const std::string& url, const std::string& contentType, std::string body,
                      base::Callback<Bytes> done) = 0;
};

} // namespace platform
