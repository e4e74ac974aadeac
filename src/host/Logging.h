#pragma once

namespace host {

/// Sends warnings to stderr, line by line; when `verbose`, the debug log and Qt's remarks too.
void logToStandardError(bool verbose);

} // namespace host
