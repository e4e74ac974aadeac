#pragma once

#include <optional>
#include <string>
#include <vector>

/// Ways of spoiling what a server answers or a disk holds.
namespace test {

/// What a public Wi-Fi answers to everything. It is well-formed XML.
inline constexpr const char* LOGIN_PAGE = "<html><body><form>Zaloguj się do sieci</form></body></html>";

[[nodiscard]] std::string noise(std::size_t length, unsigned seed = 1);

/// An XPath for each kind of element and attribute below the root, such as "/data/item/@lastUpdate".
[[nodiscard]] std::vector<std::string> partsOf(const std::string& xml);
/// Gives whatever the XPath selects that text, or drops it when there is none.
[[nodiscard]] std::string withPart(const std::string& xml, const std::string& path,
                                   const std::optional<std::string>& text);

} // namespace test
