#pragma once

#include "base/Callback.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Folder { Application, Documents };

/// A file or folder beneath one of the app's two folders. A path that would leave it names nothing.
struct File {
    Folder folder = Folder::Application;
    /// Segments joined by "/".
    std::string path;

    bool operator==(const File&) const = default;

    [[nodiscard]] static File application(std::string path) { return {Folder::Application, std::move(path)}; }
    [[nodiscard]] static File documents(std::string path) { return {Folder::Documents, std::move(path)}; }

    /// The file at a relative path beneath this folder.
    [[nodiscard]] File resolve(std::string_view relative) const {
        return {folder, path + (path.empty() || path.ends_with('/') ? "" : "/") + std::string(relative)};
    }
};

/// A file's or an answer's bytes; absent when they could not be had.
using Bytes = std::optional<std::string>;

/// The read-only application folder and the writable documents folder.
class Files {
public:
    virtual ~Files() = default;

    /// Whether there is a file (not a folder) at that path.
    [[nodiscard]] virtual bool exists(const File& file) const = 0;
    /// The files directly in a folder, sorted by name.
    [[nodiscard]] virtual std::vector<File> list(const File& folder) const = 0;
    [[nodiscard]] virtual Bytes readNow(const File& file) const = 0;
    /// Answers as a later event.
    virtual void read(const File& file, base::Callback<Bytes> done) = 0;
    /// Creates missing folders and replaces the file atomically: after a failure the old one is whole (or the
    /// new one, when only keeping it through a power cut failed). Once it is done, a power cut loses nothing.
    [[nodiscard]] virtual bool write(const File& file, std::string_view bytes) = 0;
    /// The same away from the app's thread, for what may be large; tells as a later event whether it was
    /// written. Writes given to it are done in turn.
    virtual void writeLater(const File& file, std::shared_ptr<const std::string> bytes,
                            base::Callback<bool> done) = 0;
    /// Removes what writes that a crash or a kill cut short have left in a folder of documents and beneath
    /// it. Only those: the folder may be shared with other programs.
    virtual void removeLeftovers(const File& folder) = 0;
};

/// Small named records that only this user can read.
class LocalStore {
public:
    virtual ~LocalStore() = default;

    /// Absent when there is no such record; empty when there is one that cannot be read.
    [[nodiscard]] virtual Bytes read(const std::string& name) const = 0;
    /// Replaces the record atomically.
    [[nodiscard]] virtual bool write(const std::string& name, std::string_view bytes) = 0;
    /// Moves the record to a name not yet in use, so that the next write does not destroy it.
    [[nodiscard]] virtual bool setAside(const std::string& name) = 0;
    /// Removes what writes that a crash or a kill cut short have left.
    virtual void removeLeftovers() = 0;
};

} // namespace platform
