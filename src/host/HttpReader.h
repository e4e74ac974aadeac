#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace host {

/// Reads one HTTP/1.1 answer as it comes off the line, and no further than a limit, whatever its framing:
/// with a stated length, in chunks or up to the end of the connection, gzip-compressed or not. Every byte
/// off the line counts, not only the body's: interim heads, the head, the chunks' lines and the trailer are
/// held to a small allowance beside the body. Nothing is kept of it but the body so far and the part of a
/// line that has not ended yet.
class HttpReader {
public:
    enum class State { Reading, Done, Redirected, Failed };

    /// A head, a chunk's line or a trailer line longer than this is no answer of a server of ours.
    static constexpr std::size_t LONGEST_LINE = 16 * 1024;
    /// Interim answers ("100 Continue") before the answer itself.
    static constexpr int MOST_INTERIM_HEADS = 8;
    /// What the framing may take beside the body: this, and a sixty-fourth of the body so far, enough for
    /// chunks of a few hundred bytes each.
    static constexpr std::size_t FRAMING_BYTES = 64 * 1024;

    struct Ask {
        /// Bounds the body both as it comes and as it unfolds.
        std::size_t largest = 0;
        /// Whether the request asked for a gzip-compressed answer, which is refused otherwise.
        bool inflates = false;
        /// An answer to HEAD has no body, whatever its head says.
        bool head = false;
    };

    explicit HttpReader(Ask ask);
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
    /// What the body takes in memory, with the room set aside for a stated length.
    [[nodiscard]] std::size_t heldBytes() const { return _body.capacity(); }
    /// Everything that came off the line.
    [[nodiscard]] std::size_t lineBytes() const { return _lineBytes; }
    /// The answer ended where its framing said, nothing came after it, and the server means to go on: the
    /// connection may carry another request.
    [[nodiscard]] bool reusable() const;
    /// How long the server says that it keeps the connection open for the next request (`Keep-Alive:
    /// timeout=N`), in seconds, or -1 when it does not say.
    [[nodiscard]] int keptForSeconds() const { return _keptForSeconds; }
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
    /// Reads the head's fields into the framing; false when it failed.
    bool readFields(const std::string& head, std::size_t at);
    void readChunkSize();
    /// Takes up to `most` bytes of the body from what came.
    void takeBody(std::size_t most);
    bool takeLine(std::string& line);
    void succeed();
    void fail(std::string why);
    /// Fails, and says it did.
    bool refuse(std::string why);

    Ask _ask;
    State _state = State::Reading;
    Stage _stage = Stage::Head;
    int _status = 0;
    int _interimHeads = 0;
    std::string _unread;
    /// Of the stated length, or of the chunk.
    std::size_t _remaining = 0;
    std::size_t _bodyBytes = 0;
    std::size_t _lineBytes = 0;
    std::string _body;
    std::unique_ptr<Inflater> _inflater;
    /// The head's framing.
    bool _chunked = false;
    bool _compressed = false;
    bool _closes = false;
    int _keptForSeconds = -1;
    std::string _length;
    std::string _location;
    std::string _failure;
};

} // namespace host
