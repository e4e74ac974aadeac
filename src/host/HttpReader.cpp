/*
 * Parses one HTTP/1.x answer incrementally, as a state machine fed with whatever bytes arrive.
 * `take` appends the news to `_unread` and lets `step` run the handler of the current stage until
 * none gets further; `close` settles an answer whose end is the connection's end. `readHead` and
 * `readFields` choose the framing, and `takeBody` moves body bytes to `_body`, through the
 * `Inflater` when the answer is compressed. `succeed` and `fail` are how a body's reading ends,
 * and once the state has left `Reading`, later calls change nothing.
 */
#include "host/HttpReader.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace host {
namespace {

// The lambda takes an unsigned char because `std::tolower` is undefined for negative values, which
// bytes above 127 would be where char is signed.
std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

/// The elements of a comma-separated list, each trimmed, the empty ones left out.
std::vector<std::string> listOf(std::string_view text) {
    std::vector<std::string> elements;
    // With "a, ,b" the starts are 0, 2 and 4: "a" is kept, the blank dropped, and "b" runs to the
    // end since the missing comma is clamped to the size, 5. Then `at` is 6 and the loop ends
    // before `substr` could throw.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        if (std::string element = trimmed(text.substr(at, comma - at)); !element.empty())
            elements.push_back(std::move(element));
        at = comma + 1;
    }
    return elements;
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

/// Unfolds a gzip stream piece by piece, a small buffer at a time, so that a little of it that would unfold
/// into a great deal is stopped at the limit.
class HttpReader::Inflater {
public:
    enum class Result { More, Ended, TooLarge, Bad };

    // Adding 16 to the window bits makes zlib expect a gzip header and trailer, and refuse a bare
    // zlib stream.
    Inflater() { _ready = inflateInit2(&_stream, 16 + MAX_WBITS) == Z_OK; }
    ~Inflater() {
        if (_ready)
            inflateEnd(&_stream);
    }
    // zlib's internal state is tied to this one `z_stream`; a copy would release it a second time.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    Result feed(std::string_view in, std::string& out, std::size_t largest) {
        if (!_ready)
            return Result::Bad;
        // `step` calls once more with nothing left to read after it took a body that runs to the
        // connection's end, so an empty piece is fine here. Bytes after the gzip trailer are not.
        if (_ended)
            return in.empty() ? Result::Ended : Result::Bad;
        _stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        _stream.avail_in = uInt(in.size());
        char piece[16 * 1024];
        // A full `piece` means zlib may still hold output although its input is used up. A few
        // bytes that unfold to 40 KB take three rounds: 16, 16 and 8. Leaving when the input ran
        // out would hold back the rest until more came.
        while (_stream.avail_in > 0 || _stream.avail_out == 0) {
            _stream.next_out = reinterpret_cast<Bytef*>(piece);
            _stream.avail_out = sizeof piece;
            const int result = inflate(&_stream, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
                return Result::Bad;
            const std::size_t made = sizeof piece - _stream.avail_out;
            // Checked before appending, so `out` never passes the limit; at most one `piece` is
            // unfolded beyond it.
            if (out.size() + made > largest)
                return Result::TooLarge;
            out.append(piece, made);
            if (result == Z_STREAM_END) {
                _ended = true;
                return _stream.avail_in == 0 ? Result::Ended : Result::Bad;
            }
            // No progress was possible without more input. zlib does not treat this as fatal, and
            // the next `feed` goes on from here.
            if (result == Z_BUF_ERROR)
                break;
        }
        return Result::More;
    }

    [[nodiscard]] bool ended() const { return _ended; }

private:
    z_stream _stream{};
    bool _ready = false;
    bool _ended = false;
};

HttpReader::HttpReader(Ask ask) : _ask(ask) {}

// Defined here, where `Inflater` is complete, because the `unique_ptr` member needs the whole type
// to delete it.
HttpReader::~HttpReader() = default;

HttpReader::State HttpReader::take(std::string_view news) {
    if (_state != State::Reading)
        return _state;
    // `_lineBytes` counts all bytes taken in, so subtracting what is unread and what was body
    // leaves the framing already consumed. After 6400 bytes of body the allowance is
    // `FRAMING_BYTES` plus 100.
    _lineBytes += news.size();
    _unread.append(news);
    step();
    // What is unread is held to a line's length by the steps; what was read and is not body, to the
    // allowance.
    const std::size_t framing = _lineBytes - _unread.size() - _bodyBytes;
    if (_state == State::Reading && framing > FRAMING_BYTES + _bodyBytes / 64)
        fail("more framing than body");
    return _state;
}

HttpReader::State HttpReader::close() {
    if (_state != State::Reading)
        return _state;
    // Only a body without a stated length or chunks may end this way. `succeed` can still turn it
    // into a failure when the gzip stream has not reached its end.
    if (_stage == Stage::ToClose)
        succeed();
    else
        fail("cut off");
    return _state;
}

bool HttpReader::reusable() const {
    // Bytes left in `_unread` would otherwise be lost, or be taken for the start of the next
    // answer.
    return _state == State::Done && !_closes && _unread.empty();
}

void HttpReader::step() {
    while (_state == State::Reading) {
        // Progress is a shorter `_unread` or a new stage. When a handler brings neither, it needs
        // more bytes, and looping on would never end.
        const std::size_t unread = _unread.size();
        const Stage stage = _stage;
        switch (_stage) {
        case Stage::Head:
            readHead();
            break;
        case Stage::Length:
            takeBody(_remaining);
            if (_state == State::Reading && _remaining == 0)
                succeed();
            break;
        case Stage::ChunkSize:
            readChunkSize();
            break;
        case Stage::Chunk:
            takeBody(_remaining);
            if (_state == State::Reading && _remaining == 0)
                _stage = Stage::ChunkEnd;
            break;
        case Stage::ChunkEnd:
            // The line break after a chunk's data reads as an empty line; anything before it means
            // that the data went on past the stated size.
            if (std::string line; takeLine(line))
                line.empty() ? void(_stage = Stage::ChunkSize) : fail("a chunk longer than it said");
            break;
        case Stage::Trailer:
            // Trailer fields are read and dropped; the empty line after them ends the answer.
            if (std::string line; takeLine(line) && line.empty())
                succeed();
            break;
        case Stage::ToClose:
            takeBody(_unread.size());
            break;
        case Stage::Over:
            return;
        }
        if (_unread.size() == unread && _stage == stage)
            return;
    }
}

void HttpReader::readHead() {
    const auto end = _unread.find("\r\n\r\n");
    if ((end == std::string::npos ? _unread.size() : end + 4) > LONGEST_LINE)
        return fail("a head too long");
    if (end == std::string::npos)
        return;
    const std::string head = _unread.substr(0, end);
    _unread.erase(0, end + 4);

    const std::size_t at = head.find("\r\n");
    const std::string_view statusLine = std::string_view(head).substr(0, at);
    // In "HTTP/1.1 200 OK" the minor version is at index 7, a space at 8 and the status at 9 to
    // 11. The size is tested before these indexes are read, and the reason phrase may be missing.
    const auto digit = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(statusLine[i])); };
    if (!statusLine.starts_with("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' ' || !digit(9) ||
        !digit(10) || !digit(11) || (statusLine.size() > 12 && statusLine[12] != ' '))
        return fail("no answer of HTTP");
    _status = (statusLine[9] - '0') * 100 + (statusLine[10] - '0') * 10 + (statusLine[11] - '0');
    // A version other than 1.1 counts as closing after the answer, and no header undoes that.
    _closes = statusLine[7] != '1';
    if (_status / 100 == 1) {
        if (_status == 101)
            return fail("another protocol");
        if (++_interimHeads > MOST_INTERIM_HEADS)
            return fail("interim answers without end");
        // The stage stays `Head` and `_unread` has shrunk, so `step` reads the next head at once
        // if it is there.
        return;
    }
    // Fields come before the verdict on the status, so a refused field fails a redirect or an
    // error answer too.
    if (!readFields(head, at))
        return;
    if (isRedirect(_status) && !_location.empty()) {
        _stage = Stage::Over;
        _state = State::Redirected;
        return;
    }
    if (_status / 100 != 2)
        return fail("no success");
    // Must come before the `Inflater` is made: `succeed` would wait for the end of a gzip stream
    // that has no bytes.
    if (_ask.head || _status == 204)
        return succeed();
    if (_compressed)
        _inflater = std::make_unique<Inflater>();
    if (_chunked) {
        _stage = Stage::ChunkSize;
    } else if (!_length.empty()) {
        std::size_t stated = 0;
        const auto [last, error] = std::from_chars(_length.data(), _length.data() + _length.size(), stated);
        if (error != std::errc() || last != _length.data() + _length.size())
            return fail("a length that is no number");
        if (stated > _ask.largest)
            return fail("larger than asked for");
        _remaining = stated;
        _stage = Stage::Length;
        // Grown as it comes, a body near the limit would briefly be held twice over.
        if (!_inflater)
            _body.reserve(_remaining);
        if (_remaining == 0)
            succeed();
    } else {
        // With neither chunks nor a length, only the end of the connection marks the end of the
        // body, so it cannot carry another request.
        _closes = true;
        _stage = Stage::ToClose;
    }
}

bool HttpReader::readFields(const std::string& head, std::size_t at) {
    std::vector<std::string> codings;
    // `at` is the line break before the next field, hence the 2 added to step over it. A head of a
    // status line alone gives npos and skips the loop.
    while (at != std::string::npos) {
        const std::size_t next = head.find("\r\n", at + 2);
        const std::string line =
            head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
        at = next;
        // A line that goes on another's (obs-fold) would be read as a field of its own by one reader and as
        // part of the last by another.
        if (line.starts_with(' ') || line.starts_with('\t'))
            return refuse("a folded header line");
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = lower(line.substr(0, colon));
        if (name.find_first_of(" \t") != std::string::npos)
            return refuse("a blank before a header's colon");
        const std::string value = trimmed(std::string_view(line).substr(colon + 1));
        if (name == "content-length") {
            // A list of equal lengths is one length; lengths that differ leave the answer's end unknown.
            for (const std::string& stated : listOf(value)) {
                // Compared as text and across repeated fields: "5, 5" is one length, while "5" and
                // "05" are refused.
                if (!_length.empty() && stated != _length)
                    return refuse("lengths that differ");
                _length = stated;
            }
            // A value that is empty or only commas would otherwise look like no length at all, and
            // the body would be read to the connection's end.
            if (_length.empty())
                return refuse("a length that is no number");
        } else if (name == "transfer-encoding") {
            std::ranges::move(listOf(lower(value)), std::back_inserter(codings));
        } else if (name == "content-encoding" && lower(value) != "identity") {
            if (!_ask.inflates || lower(value) != "gzip")
                return refuse("compressed, though it was not asked to be");
            _compressed = true;
        } else if (name == "connection") {
            _closes = _closes || std::ranges::count(listOf(lower(value)), "close") > 0;
        } else if (name == "keep-alive") {
            for (const std::string& parameter : listOf(lower(value))) {
                const std::string_view seconds = std::string_view(parameter).substr(parameter.find('=') + 1);
                // `from_chars` leaves its target alone when it finds no number, so "timeout=x"
                // keeps the earlier value, -1 at first.
                if (parameter.starts_with("timeout="))
                    std::from_chars(seconds.data(), seconds.data() + seconds.size(), _keptForSeconds);
            }
        } else if (name == "location") {
            _location = value;
        }
    }
    // Judged after the loop, as the fields may come in any order and the codings may be spread
    // over several of them.
    if (codings.empty())
        return true;
    if (codings.back() != "chunked")
        return refuse("chunks that are not the last transfer coding");
    if (codings.size() > 1)
        return refuse("a transfer coding that cannot be undone: " + codings.front());
    // Both would let a server end the answer where another reader does not.
    if (!_length.empty())
        return refuse("both a length and chunks");
    _chunked = true;
    return true;
}

void HttpReader::readChunkSize() {
    std::string line;
    if (!takeLine(line))
        return;
    // What follows a semicolon is ignored: "1a;x=y" gives "1a", a chunk of 26 bytes. "0x1a" fails,
    // because parsing stops at the x.
    const std::string size = trimmed(std::string_view(line).substr(0, line.find(';')));
    std::size_t chunk = 0;
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), chunk, 16);
    if (size.empty() || error != std::errc() || end != size.data() + size.size())
        return fail("a chunk without a size");
    // Subtracting cannot wrap, as `takeBody` keeps `_bodyBytes` within the limit; adding a huge
    // chunk size to it could.
    if (chunk > _ask.largest - _bodyBytes)
        return fail("larger than asked for");
    _remaining = chunk;
    _stage = chunk == 0 ? Stage::Trailer : Stage::Chunk;
}

void HttpReader::takeBody(std::size_t most) {
    const std::size_t taken = std::min(most, _unread.size());
    // The sizes stated up front were checked already; for a body that runs to the connection's end
    // this is the only check on the bytes as they come.
    if (_bodyBytes + taken > _ask.largest)
        return fail("larger than asked for");
    const std::string_view piece(_unread.data(), taken);
    if (_inflater) {
        switch (_inflater->feed(piece, _body, _ask.largest)) {
        case Inflater::Result::TooLarge:
            return fail("larger than asked for");
        case Inflater::Result::Bad:
            return fail("a compressed body that does not unfold");
        case Inflater::Result::More:
        case Inflater::Result::Ended:
            break;
        }
    } else {
        _body.append(piece);
    }
    // `piece` points into `_unread`, so the bytes go only after they were unfolded or copied.
    _unread.erase(0, taken);
    _bodyBytes += taken;
    // A body up to the connection's end has no remaining count, and subtracting from its 0 would
    // wrap.
    if (_stage != Stage::ToClose)
        _remaining -= taken;
}

// False means either that the line has not ended, with `_unread` left as it was for the next call,
// or that it failed. Callers stop in both cases, and `step` tells them apart by the state.
bool HttpReader::takeLine(std::string& line) {
    const auto end = _unread.find("\r\n");
    if ((end == std::string::npos ? _unread.size() : end) > LONGEST_LINE) {
        fail("a line too long");
        return false;
    }
    if (end == std::string::npos)
        return false;
    line = _unread.substr(0, end);
    _unread.erase(0, end + 2);
    return true;
}

void HttpReader::succeed() {
    // The framing can be complete while the gzip stream is not, as with a stated length of 0 for a
    // compressed body.
    if (_inflater && !_inflater->ended())
        return fail("a compressed body cut off");
    _stage = Stage::Over;
    _state = State::Done;
}

bool HttpReader::refuse(std::string why) {
    fail(std::move(why));
    return false;
}

void HttpReader::fail(std::string why) {
    _stage = Stage::Over;
    _state = State::Failed;
    _failure = std::move(why);
    // Swapping with an empty string gives the memory back; `clear` would usually keep the capacity
    // that `heldBytes` reports.
    std::string().swap(_body);
}

} // namespace host
