#pragma once

#include <string>
#include <string_view>

/// The little that the app needs to know of web addresses and file names.
namespace base {

/// Whether it begins with "http://" or "https://" and names a host.
[[nodiscard]] bool isWebAddress(std::string_view address);

/// Encodes a query value: everything but letters, digits and -_.!~*'() becomes %XX.
[[nodiscard]] std::string percentEncode(std::string_view value);

/// The last segment of a path or address, up to its first dot: "/files/md/kot.png" gives "kot".
[[nodiscard]] std::string fileStem(std::string_view path);

/// Whether the name, put into a path, can only mean one ordinary file of that folder.
[[nodiscard]] bool isPlainFileName(std::string_view name);

} // namespace base
