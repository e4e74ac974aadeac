#pragma once

#include <memory>
#include <string>

namespace zok {

struct Settings {
    /// The content server's root address, with no "/" at the end.
    std::string server;
};

/// One whole run of the app on the installed platform: constructing it starts the app, destroying it
/// ends it. It owns the instances behind the static facades.
class Application {
public:
    explicit Application(const Settings& settings);
    ~Application();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace zok
