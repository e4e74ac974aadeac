#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace host {

/// Reads one HTTP/1.1 answer as it comes off the line, and no further than a limit, whatever its framing:
/// with a stated length, in chunks or up to the end of the connection, gzip-compressed or not. Nothing is
/// kept of it but the body so far and the part of a line that has not ended yet.
class HttpReader {
public:
    enum class State { Reading, Done, Redirected, Failed };

    /// `largest` bounds the body both as it comes and as it unfolds; `inflates` says whether the request
    /// asked for a gzip-compressed answer, which is refused otherwise.
    HttpReader(std::size_t largest, bool inflates);
    ~HttpReader();
    HttpReader(const HttpReader&) = delete;
    HttpReader& operator=(const HttpReader&) = delete;

    /// Reads what came next.
    State take(std::string_view news);
    /// The connection has ended: whether that ends the answer or cuts it off.
    State close();

    [[nodiscard]] State state() const { return _state; }
    [[nodiscard]] int status() const { return _status; }
    /// Of the body, as it came, before it unfolds.
    [[nodiscard]] std::size_t bodyBytes() const { return _bodyBytes; }
    /// Where a redirect points, as it says.
    [[nodiscard]] const std::string& location() const { return _location; }
    /// Why it failed.
    [[nodiscard]] const std::string& failure() const { return _failure; }
    [[nodiscard]] std::string takeBody() { return std::move(_body); }

private:
    enum class Stage { Head, Length, ChunkSize, Chunk, ChunkEnd, Trailer, ToClose, Over };
    class Inflater;

    void step();
    void readHead();
    void readChunkSize();
    /// Takes up to `most` bytes of the body from what came.
    void takeBody(std::size_t most);
    bool takeLine(std::string& line);
    void succeed();
    void fail(std::string why);

    std::size_t _largest;
    bool _inflates;
    State _state = State::Reading;
    Stage _stage = Stage::Head;
    int _status = 0;
    std::string _unread;
    /// Of the stated length, or of the chunk.
    std::size_t _remaining = 0;
    std::size_t _bodyBytes = 0;
    std::string _body;
    std::unique_ptr<Inflater> _inflater;
    std::string _location;
    std::string _failure;
};

} // namespace host
