/*
 * Converts between text, doubles and wrapped 32-bit integers. Reading trims the text and takes off
 * one sign in toNumber, then leaves the rest to readUnsigned; the integer overload for text goes
 * through the same path.
 */
#include "base/Number.h"

#include "base/Text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace base {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double ENDLESS = std::numeric_limits<double>::infinity();

/// For a decimal that no double can hold: whether it is too near to zero, rather than too far from it.
bool isTooSmall(std::string_view text) {
    if (text.find_first_of("eE") != std::string_view::npos)
        return contains(text, "-");
    // Without an exponent, the first character that is not 0 decides: a point means a tiny
    // fraction, a digit means a huge number.
    return text[text.find_first_not_of('0')] == '.';
}

double readUnsigned(std::string_view text) {
    if (text == "Infinity")
        return ENDLESS;

    // The prefix has to go, since from_chars does not accept it in hex format.
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex)
        text.remove_prefix(2);
    // from_chars would also take "inf", "nan" and a second sign.
    if (text.empty() || text.front() == '-' ||
        text.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789.eE+-") != std::string_view::npos)
        return NOT_A_NUMBER;

    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number,
                                              hex ? std::chars_format::hex : std::chars_format::general);
    // Parsing must use up the whole text: "1.5.2" stops at the second point and gives NaN.
    if (end != text.data() + text.size())
        return NOT_A_NUMBER;
    if (error == std::errc::result_out_of_range)
        return !hex && isTooSmall(text) ? 0 : ENDLESS;
    return number;
}

} // namespace

double toNumber(std::string_view text) {
    text = trim(text);
    if (text.empty())
        return 0;
    // A sign with nothing after it gives NaN, unlike the empty text.
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+')
        text.remove_prefix(1);
    return negative ? -readUnsigned(text) : readUnsigned(text);
}

std::int32_t toInt32(double number) {
    if (!std::isfinite(number))
        return 0;
    // The remainder fits 64 bits, and narrowing it wraps: 4294967295 becomes -1, while -1.5 is cut
    // to -1.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

std::int32_t toInt32(std::string_view text) {
    return toInt32(toNumber(text));
}

std::string numberToText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    // Negative zero also lands here and loses its sign.
    if (number == 0)
        return "0";

    // Outside this range an exponent is used, so 1e21 gives "1e+21". The limits also keep fixed
    // notation well within the buffer.
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    std::array<char, 48> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    return {buffer.data(), result.ptr};
}

} // namespace base
