#pragma once

#include "host/Disk.h"

#include <cerrno>
#include <sys/stat.h>

namespace test {

/// While it lives, the disk makes these calls in place of the system's.
class FakeFileSystem {
public:
    explicit FakeFileSystem(host::SystemCalls calls) { host::setSystemCalls(std::move(calls)); }
    ~FakeFileSystem() { host::setSystemCalls(host::SystemCalls::ofTheSystem()); }
    FakeFileSystem(const FakeFileSystem&) = delete;
    FakeFileSystem& operator=(const FakeFileSystem&) = delete;

    /// The system's calls, but every sync of a file of that type (`S_IFDIR`, `S_IFREG`) fails with the error.
    [[nodiscard]] static host::SystemCalls failingSyncs(mode_t type, int error) {
        host::SystemCalls calls = host::SystemCalls::ofTheSystem();
        calls.sync = [type, error, sync = calls.sync](int descriptor) {
            struct stat file {};
            if (fstat(descriptor, &file) == 0 && (file.st_mode & S_IFMT) == type) {
                errno = error;
                return -1;
            }
            return sync(descriptor);
        };
        return calls;
    }

    /// These calls, by default the system's, but the one named fails with the error.
    template <typename Call>
    [[nodiscard]] static host::SystemCalls
    failing(Call host::SystemCalls::*call, int error,
            host::SystemCalls calls = host::SystemCalls::ofTheSystem()) {
        calls.*call = [error](auto...) {
            errno = error;
            return -1;
        };
        return calls;
    }

    /// These calls, by default the system's, but refusing both ways of taking a name only while it is free,
    /// as FAT through FUSE does: the rename that may not replace and the link.
    [[nodiscard]] static host::SystemCalls
    likeFat(host::SystemCalls calls = host::SystemCalls::ofTheSystem()) {
        return failing(&host::SystemCalls::link, EPERM,
                       failing(&host::SystemCalls::renameWithoutReplacing, EINVAL, std::move(calls)));
    }
};

} // namespace test
