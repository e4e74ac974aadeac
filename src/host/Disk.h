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
/// either; once it is done, the new one survives a power cut. A failure is logged with the system's reason.
[[nodiscard]] bool replaceFile(const QString& path, std::string_view bytes, Readers readers);
/// Writes a new file, as `replaceFile` does, under the first of "<stem><suffix>", "<stem>-2<suffix>", …
/// that nothing holds when it is moved there, neither a file nor a link nor anything else; gives its path.
[[nodiscard]] std::optional<QString> addFile(const QString& stem, const QString& suffix,
                                             std::string_view bytes);
/// Removes the temporary copies that writes cut short by a crash or a kill have left in the folder and
/// beneath it, and nothing else; gives how many.
int removeLeftovers(const QString& folder);
/// The first of "<stem><suffix>", "<stem>-2<suffix>", … that names nothing yet, not even a broken link.
[[nodiscard]] QString unusedPath(const QString& stem, const QString& suffix);

/// Told of each file and folder that a write makes durable, in that order, so that a test can see what a
/// power cut would leave. Set only by a test, before it writes.
using SyncWatcher = std::function<void(const std::filesystem::path&)>;
void setSyncWatcher(SyncWatcher watcher);

} // namespace host
