#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace server {

/// Follows the body of a request as its bytes arrive, to tell where the request ends and the next one on
/// its connection begins. The lines of a chunked body, a chunk's size with its extensions and each trailer
/// line, are held to `MAX_CHUNK_LINE_BYTES`, as the HTTP library would collect a line of any length.
///
/// Its reading is stricter than the library's, never looser: a body that the two could read to different
/// ends is refused, so that no request can hide another from one of them.
class BodyFraming {
public:
    /// A body of so many bytes, none for 0.
    static BodyFraming ofLength(std::uint64_t length);
    static BodyFraming chunked();

    /// Takes the bytes that follow those taken before: how many of them belong to the body. That is fewer
    /// than given when the body ends among them, or when it is refused at the first byte not taken.
    std::size_t take(std::string_view bytes);
    bool isEnded() const { return _state == State::Ended; }
    bool isRefused() const { return _state == State::Refused; }

private:
    enum class State {
        /// A body of a stated length.
        Data,
        ChunkData,
        /// A chunk's size, in hexadecimal digits.
        Size,
        /// What follows the size on its line.
        SizeLine,
        /// The line end after a chunk's data.
        DataEnd,
        Trailer,
        Ended,
        Refused,
    };

    explicit BodyFraming(State state, std::uint64_t left = 0) : _state(state), _left(left) {}

    /// Takes one byte of a line: false when it is refused.
    bool takeLineByte(char byte);

    State _state;
    /// The bytes of data left in the body or in its chunk, or the size read so far.
    std::uint64_t _left = 0;
    /// The bytes of the line read so far, and the last of them.
    std::size_t _lineBytes = 0;
    char _previous = '\0';
};

} // namespace server
