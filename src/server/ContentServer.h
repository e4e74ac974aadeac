#pragma once

#include "server/ZokService.h"

#include <filesystem>
#include <future>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace server {

/// Stands in for the organisation's content server: on loopback only, and for as long as it lives.
class ContentServer {
public:
    /// Serves a folder that holds version.xml, modules/ and files/. Port 0 picks a free port.
    /// Throws `std::runtime_error` when the folder has no listing or the port cannot be had.
    ContentServer(const std::filesystem::path& folder, int port);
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
