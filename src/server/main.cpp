// zok-server [--port N]: the stand-in content server. It runs until it is interrupted or terminated.

#include "base/Log.h"
#include "server/ContentServer.h"

#include <malloc.h>

#include <charconv>
#include <csignal>
#include <cstdint>
#include <iostream>

namespace {

constexpr int DEFAULT_PORT = 8080;
constexpr int USAGE_ERROR = 2;
constexpr int MALLOC_ARENAS = 2;

std::optional<int> portFrom(const std::vector<std::string_view>& arguments) {
    if (arguments.empty())
        return DEFAULT_PORT;
    if (arguments.size() != 2 || arguments[0] != "--port")
        return std::nullopt;
    std::uint16_t port = 0;
    const char* end = arguments[1].data() + arguments[1].size();
    const auto [stop, error] = std::from_chars(arguments[1].data(), end, port);
    return error == std::errc() && stop == end ? std::optional<int>(port) : std::nullopt;
}

std::filesystem::path serverFolder() {
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return programs.parent_path() / "share/zok/server";
}

void serveUntilSignalled(int port) {
    // Blocked before any thread starts, these signals reach nothing but the wait below.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    const server::ContentServer contentServer(serverFolder(), port);
    std::cout << "listening on " + contentServer.address() + '\n' << std::flush;

    int received = 0;
    sigwait(&endSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    const auto port = portFrom({argv + 1, argv + argc});
    if (!port) {
        std::cerr << "usage: zok-server [--port N]   (" << DEFAULT_PORT
                  << " by default; 0 picks a free port)\n";
        return USAGE_ERROR;
    }
    // Each thread that frees memory into an arena of its own keeps it there: with a worker for every
    // connection, memory freed after a crowd would stay held many times over.
    mallopt(M_ARENA_MAX, MALLOC_ARENAS);
    base::setLogSink([](base::LogLevel, std::string_view line) { std::cout << line << std::endl; });
    try {
        serveUntilSignalled(*port);
    } catch (const std::exception& error) {
        std::cerr << "zok-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
