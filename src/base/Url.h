#pragma once

#include <optional>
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

/// Decodes every %XX; a "%" that is not followed by two hexadecimal digits stays as it is.
[[nodiscard]] std::string percentDecode(std::string_view text);

/// The plain file name that an address gives: the last segment of its path that holds anything, without
/// query or fragment, decoded; of that, what follows its last slash, in Unicode's composed form, without the
/// characters that a plain name may not hold or that show as nothing (controls, bidirectional and other
/// format characters), the leading dots, the dots and spaces at its end and, past 200 bytes, the end of
/// its stem. "/dzwonki/kuku%C5%82ka.mp3?v=2" gives "kukułka.mp3", ".../..%2F..%2Fwilk.mp3" "wilk.mp3";
/// "http://zok.example", ".../%2E%2E" and ".../.mp3", which would be only an extension, give none, and the
/// caller's own fixed name stands in.
[[nodiscard]] std::optional<std::string> fileNameOf(std::string_view address);

} // namespace base
