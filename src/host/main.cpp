/*
 * Parses the options, then prints the usage or runs the host with the app beside it; a standard
 * exception becomes a message and a failure code.
 */
#include "host/Host.h"
#include "host/Options.h"
#include "zok/Application.h"

#include <cstdlib>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    try {
        const auto options = host::Options::parse({argv + 1, argv + argc});
        if (options.help) {
            std::cout << host::Options::usage();
            return EXIT_SUCCESS;
        }
        host::Host host(options);
        // Declared after the host, so it is destroyed before it.
        const zok::Application app(zok::Settings{.server = options.server});
        return host.run();
    } catch (const std::exception& error) {
        std::cerr << "zok: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
