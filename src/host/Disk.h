#pragma once

#include "platform/Files.h"

#include <QString>

#include <string_view>

/// Whole-file reading and writing, by absolute path.
namespace host {

enum class Readers { Anyone, OwnerOnly };

[[nodiscard]] platform::Bytes readFile(const QString& path);
/// Creates missing folders. After a failure or a crash the old file is whole. A failure is logged with
/// the system's reason.
[[nodiscard]] bool replaceFile(const QString& path, std::string_view bytes, Readers readers);
/// Removes the temporary copies that writes cut short by a crash or a kill have left in the folder and
/// beneath it, and nothing else; gives how many.
int removeLeftovers(const QString& folder);
/// The first of "<stem><suffix>", "<stem>-2<suffix>", … that names nothing yet.
[[nodiscard]] QString unusedPath(const QString& stem, const QString& suffix);

} // namespace host
