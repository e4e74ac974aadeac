#pragma once

#include "server/ZokService.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace server {

/// How much of the server one client may hold.
struct ConnectionLimits {
    /// A connection is cut this long after it opened, done or not: it carries one request.
    std::chrono::milliseconds deadline{10'000};
    /// Each open connection holds a worker for as long as it lasts.
    std::size_t workers = 256;
};

/// Stands in for the organisation's content server: on loopback only, and for as long as it lives.
///
/// A client that sends slowly or not at all holds one worker until its deadline at most, and there are
/// workers enough for many such clients beside the others.
class ContentServer {
public:
    /// Serves a folder that holds version.xml, modules/ and files/. Port 0 picks a free port.
    /// Throws `std::runtime_error` when the folder has no listing or the port cannot be had.
    ContentServer(const std::filesystem::path& folder, int port, ConnectionLimits limits = {});
    ~ContentServer();

    int port() const { return _port; }
    /// The root address, without a "/" at its end.
    std::string address() const;

private:
    ZokService _service;
    std::unique_ptr<httplib::Server> _http;
    int _port = 0;
    std::future<bool> _listening;
};

} // namespace server
