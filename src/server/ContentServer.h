#pragma once

#include "server/Limits.h"
#include "server/ZokService.h"

#include <filesystem>
#include <memory>
#include <string>

namespace server {

class Listener;
class Router;

/// Stands in for the organisation's content server: on loopback only, and for as long as it lives.
///
/// A client that sends slowly or not at all holds one worker until its deadline at most, and there are
/// workers enough for many such clients beside the others. A request is bounded in size (`Limits.h`).
class ContentServer {
public:
    /// Serves a folder that holds version.xml, modules/ and files/. Port 0 picks a free port.
    /// Throws `std::runtime_error` when the folder has no listing or the port cannot be had.
    ContentServer(const std::filesystem::path& folder, int port, ConnectionLimits limits = {});
    ~ContentServer();

    int port() const;
    /// The root address, without a "/" at its end.
    std::string address() const;

private:
    ZokService _service;
    std::unique_ptr<Router> _router;
    /// Last, as its workers use the others until it has ended.
    std::unique_ptr<Listener> _listener;
};

} // namespace server
