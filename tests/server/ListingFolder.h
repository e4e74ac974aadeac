#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace server {

/// A server folder with nothing but a listing, for tests of connections rather than content.
struct ListingFolder {
    explicit ListingFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path);
        std::ofstream(path / "version.xml") << "<data/>";
    }
    ~ListingFolder() { std::filesystem::remove_all(path); }

    ListingFolder(const ListingFolder&) = delete;
    ListingFolder& operator=(const ListingFolder&) = delete;

    std::filesystem::path path;
};

} // namespace server
