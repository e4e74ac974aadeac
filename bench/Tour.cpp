// The real app, which opens every page in turn and comes back home, again and again, so that its memory can
// be read from outside after each tour. It takes the app's own options, writes "toured N" after each, and
// rests on the home page until a line on its standard input lets it go on.

#include "display/Stage.h"
#include "host/Host.h"
#include "host/Options.h"
#include "tools/EveryPage.h"
#include "zok/Application.h"
#include "zok/model/AppModel.h"
#include "zok/model/Navigation.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <ctime>
#include <exception>
#include <iostream>
#include <poll.h>
#include <unistd.h>

namespace {

using tools::wait;

/// Until no short delay is pending and no thread works (on decoding a picture, say), or two seconds at most:
/// long enough for a page to slide in and show its pictures, though some pages never rest.
void settle() {
    constexpr std::clock_t IDLE_WORK = CLOCKS_PER_SEC / 100;
    constexpr double SHORT_DELAY = 0.6;
    wait(1'000);
    const QDeadlineTimer deadline(1'000);
    for (int quietLooks = 0; quietLooks < 2 && !deadline.hasExpired();) {
        const std::clock_t before = std::clock();
        wait(50);
        const bool idle = std::clock() - before < IDLE_WORK;
        quietLooks = idle && display::stage().juggler().timeUntilDue() > SHORT_DELAY ? quietLooks + 1 : 0;
    }
}

/// The app goes on with its own events meanwhile: a page at rest frees what it no longer draws.
void awaitLine() {
    for (pollfd input{.fd = STDIN_FILENO, .events = POLLIN}; poll(&input, 1, 0) == 0;)
        wait(50);
    std::string line;
    if (!std::getline(std::cin, line))
        throw std::runtime_error("the standard input has ended");
}

} // namespace

int main(int argc, char** argv) {
    try {
        const auto options = host::Options::parse({argv + 1, argv + argc});
        host::Host host(options);
        const zok::Application app(zok::Settings{.server = options.server});
        for (const QDeadlineTimer deadline(60'000); !zok::AppModel::viral(); wait(50)) {
            if (deadline.hasExpired())
                throw std::runtime_error("the app did not reach its first page");
        }
        settle();
        const std::vector<std::string> pages = tools::everyPage();
        for (int tour = 1;; ++tour) {
            for (const std::string& page : pages) {
                zok::openPage(page);
                settle();
            }
            zok::openPage(zok::HOME_PAGE);
            settle();
            std::cerr << "toured " << tour << std::endl;
            awaitLine();
        }
    } catch (const std::exception& error) {
        std::cerr << "zok-tour: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
