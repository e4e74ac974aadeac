#pragma once

#include "platform/Files.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

/// Whole-file reading and writing, by absolute path.
namespace host {

enum class Readers { Anyone, OwnerOnly };

[[nodiscard]] platform::Bytes readFile(const QString& path);
/// Creates missing folders. A failure or a crash leaves the old file whole, or the new one, never a part of
/// either. It is done once the new file is whole at its name, and then survives a power cut unless a folder
/// could not be synced. A failure, of the write or of a sync after it, is logged with the system's reason.
[[nodiscard]] bool replaceFile(const QString& path, std::string_view bytes, Readers readers);
/// Writes a new file, as `replaceFile` does, under the first of "<stem><suffix>", "<stem>-2<suffix>", …
/// that nothing holds when it is moved there, neither a file nor a link nor anything else; gives its path.
/// Where the file system can neither rename nor link without replacing, the name is first reserved by an
/// empty file of its own, which a crash or a kill may leave until `removeLeftovers` runs.
[[nodiscard]] std::optional<QString> addFile(const QString& stem, const QString& suffix,
                                             std::string_view bytes);
/// Removes the temporary copies that writes cut short by a crash or a kill have left in the folder and
/// beneath it, and the empty reservations that such copies name, and nothing else; gives how many files.
int removeLeftovers(const QString& folder);
/// The first of "<stem><suffix>", "<stem>-2<suffix>", … that names nothing yet, not even a broken link.
[[nodiscard]] QString unusedPath(const QString& stem, const QString& suffix);

/// The calls by which a write places its file and makes it durable. Each gives 0, or -1 with `errno` set, as
/// the system does. A test puts others in their place to be a file system that fails or lacks a feature, and
/// sets them only before it writes.
struct SystemCalls {
    /// Moves the file to the name unless something holds that name already (`RENAME_NOREPLACE`).
    std::function<int(const char* from, const char* to)> renameWithoutReplacing;
    std::function<int(const char* existing, const char* name)> link;
    /// Moves the file to the name, replacing what is there.
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(int descriptor)> sync;

    /// What the system itself does.
    [[nodiscard]] static SystemCalls ofTheSystem();
};
void setSystemCalls(SystemCalls calls);

/// Told of each file and folder that a write makes durable, in that order, so that a test can see what a
/// power cut would leave. Set only by a test, before it writes.
using SyncWatcher = std::function<void(const std::filesystem::path&)>;
void setSyncWatcher(SyncWatcher watcher);

} // namespace host
