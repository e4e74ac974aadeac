/*
 * Walks a state machine over a request body, however its bytes are split between calls, and counts
 * those that belong to it. Data of known size is skipped in bulk, while size lines, the line ends
 * after chunks and trailer lines go through one byte at a time. `_left` serves both: it gathers a
 * chunk's size, then counts the data down to 0, ready for the next size.
 */
#include "server/BodyFraming.h"

#include "server/Limits.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace server {
namespace {

constexpr int HEXADECIMAL = 16;

std::optional<int> hexadecimalDigit(char byte) {
    if (byte >= '0' && byte <= '9')
        return byte - '0';
    // Setting this bit turns A to F into a to f, and no other byte lands in that range: 'B', 0x42,
    // becomes 0x62 and gives 11.
    const char lower = static_cast<char>(byte | 0x20);
    if (lower >= 'a' && lower <= 'f')
        return lower - 'a' + 10;
    return std::nullopt;
}

} // namespace

BodyFraming BodyFraming::ofLength(std::uint64_t length) {
    return BodyFraming(length == 0 ? State::Ended : State::Data, length);
}

BodyFraming BodyFraming::chunked() {
    return BodyFraming(State::Size);
}

std::size_t BodyFraming::take(std::string_view bytes) {
    std::size_t taken = 0;
    while (taken < bytes.size() && !isEnded() && !isRefused()) {
        if (_state == State::Data || _state == State::ChunkData) {
            const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(_left, bytes.size() - taken));
            taken += count;
            _left -= count;
            if (_left == 0)
                _state = _state == State::Data ? State::Ended : State::DataEnd;
        } else if (takeLineByte(bytes[taken])) {
            ++taken;
        } else {
            // The refused byte stays uncounted, and this state ends the loop now and at once in a
            // later call.
            _state = State::Refused;
        }
    }
    return taken;
}

bool BodyFraming::takeLineByte(char byte) {
    const char previous = std::exchange(_previous, byte);
    if (++_lineBytes > MAX_CHUNK_LINE_BYTES)
        return false;
    const auto nextLine = [this](State state) {
        _state = state;
        _lineBytes = 0;
        return true;
    };
    switch (_state) {
    case State::Size:
        // For `1a` the size goes from 1 to 1 * 16 + 10 = 26.
        if (const auto digit = hexadecimalDigit(byte)) {
            // No larger chunk fits a request; so the size cannot overflow.
            _left = _left * HEXADECIMAL + static_cast<std::uint64_t>(*digit);
            return _left <= MAX_REQUEST_BYTES;
        }
        // Digits and then an extension or the line's end, as nothing else is read alike by every reader.
        if (_lineBytes == 1 || std::string_view(";\t \r\n").find(byte) == std::string_view::npos)
            return false;
        _state = State::SizeLine;
        [[fallthrough]];
    case State::SizeLine:
        if (byte != '\n')
            return true;
        return nextLine(_left == 0 ? State::Trailer : State::ChunkData);
    case State::DataEnd:
        // The count is already raised, so 1 means the first byte: CR, then LF, must follow the
        // data.
        if (_lineBytes == 1)
            return byte == '\r';
        return byte == '\n' && nextLine(State::Size);
    case State::Trailer:
        if (byte != '\n')
            return true;
        // The body ends with an empty line, after any trailer lines.
        if (_lineBytes == 2 && previous == '\r')
            return nextLine(State::Ended);
        return _lineBytes > 1 && nextLine(State::Trailer);
    default:
        return false;
    }
}

} // namespace server
