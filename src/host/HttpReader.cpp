#include "host/HttpReader.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace host {
namespace {

/// A head, a chunk's size line or a trailer line longer than this is no answer of a server of ours.
constexpr std::size_t LONGEST_LINE = 16 * 1024;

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

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

/// Unfolds a gzip stream piece by piece, a small buffer at a time, so that a little of it that would unfold
/// into a great deal is stopped at the limit.
class HttpReader::Inflater {
public:
    enum class Result { More, Ended, TooLarge, Bad };

    Inflater() { _ready = inflateInit2(&_stream, 16 + MAX_WBITS) == Z_OK; }
    ~Inflater() {
        if (_ready)
            inflateEnd(&_stream);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    Result feed(std::string_view in, std::string& out, std::size_t largest) {
        if (!_ready)
            return Result::Bad;
        if (_ended)
            return in.empty() ? Result::Ended : Result::Bad;
        _stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        _stream.avail_in = uInt(in.size());
        char piece[16 * 1024];
        while (_stream.avail_in > 0 || _stream.avail_out == 0) {
            _stream.next_out = reinterpret_cast<Bytef*>(piece);
            _stream.avail_out = sizeof piece;
            const int result = inflate(&_stream, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
                return Result::Bad;
            const std::size_t made = sizeof piece - _stream.avail_out;
            if (out.size() + made > largest)
                return Result::TooLarge;
            out.append(piece, made);
            if (result == Z_STREAM_END) {
                _ended = true;
                return _stream.avail_in == 0 ? Result::Ended : Result::Bad;
            }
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

HttpReader::HttpReader(std::size_t largest, bool inflates) : _largest(largest), _inflates(inflates) {}

HttpReader::~HttpReader() = default;

HttpReader::State HttpReader::take(std::string_view news) {
    if (_state != State::Reading)
        return _state;
    _unread.append(news);
    step();
    return _state;
}

HttpReader::State HttpReader::close() {
    if (_state != State::Reading)
        return _state;
    if (_stage == Stage::ToClose)
        succeed();
    else
        fail("cut off");
    return _state;
}

void HttpReader::step() {
    while (_state == State::Reading) {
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
            if (std::string line; takeLine(line))
                line.empty() ? void(_stage = Stage::ChunkSize) : fail("a chunk longer than it said");
            break;
        case Stage::Trailer:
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
    if (end == std::string::npos) {
        if (_unread.size() > LONGEST_LINE)
            fail("a head too long");
        return;
    }
    const std::string head = _unread.substr(0, end);
    _unread.erase(0, end + 4);

    std::size_t at = head.find("\r\n");
    const std::string statusLine = head.substr(0, at);
    if (!statusLine.starts_with("HTTP/1.") || statusLine.size() < 12)
        return fail("no answer of HTTP");
    _status = std::atoi(statusLine.c_str() + 9);
    if (_status / 100 == 1)
        return;
    std::optional<std::size_t> length;
    bool chunked = false;
    bool compressed = false;
    while (at != std::string::npos) {
        const std::size_t next = head.find("\r\n", at + 2);
        const std::string line =
            head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
        at = next;
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = lower(trimmed(line.substr(0, colon)));
        const std::string value = trimmed(line.substr(colon + 1));
        if (name == "content-length") {
            std::size_t stated = 0;
            const auto [last, error] = std::from_chars(value.data(), value.data() + value.size(), stated);
            if (error != std::errc() || last != value.data() + value.size())
                return fail("a length that is no number");
            length = stated;
        } else if (name == "transfer-encoding") {
            chunked = lower(value).find("chunked") != std::string::npos;
        } else if (name == "content-encoding" && lower(value) != "identity") {
            if (!_inflates || lower(value) != "gzip")
                return fail("compressed, though it was not asked to be");
            compressed = true;
        } else if (name == "location") {
            _location = value;
        }
    }
    if (isRedirect(_status) && !_location.empty()) {
        _stage = Stage::Over;
        _state = State::Redirected;
        return;
    }
    if (_status / 100 != 2)
        return fail("no success");
    if (compressed)
        _inflater = std::make_unique<Inflater>();
    if (chunked) {
        _stage = Stage::ChunkSize;
    } else if (length) {
        if (*length > _largest)
            return fail("larger than asked for");
        _remaining = *length;
        _stage = Stage::Length;
        // Grown as it comes, a body near the limit would briefly be held twice over.
        if (!_inflater)
            _body.reserve(_remaining);
        if (_remaining == 0)
            succeed();
    } else if (_status == 204) {
        succeed();
    } else {
        _stage = Stage::ToClose;
    }
}

void HttpReader::readChunkSize() {
    std::string line;
    if (!takeLine(line))
        return;
    const std::string size = trimmed(std::string_view(line).substr(0, line.find(';')));
    std::size_t chunk = 0;
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), chunk, 16);
    if (size.empty() || error != std::errc() || end != size.data() + size.size())
        return fail("a chunk without a size");
    if (chunk > _largest - _bodyBytes)
        return fail("larger than asked for");
    _remaining = chunk;
    _stage = chunk == 0 ? Stage::Trailer : Stage::Chunk;
}

void HttpReader::takeBody(std::size_t most) {
    const std::size_t taken = std::min(most, _unread.size());
    if (_bodyBytes + taken > _largest)
        return fail("larger than asked for");
    const std::string_view piece(_unread.data(), taken);
    if (_inflater) {
        switch (_inflater->feed(piece, _body, _largest)) {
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
    _unread.erase(0, taken);
    _bodyBytes += taken;
    if (_stage != Stage::ToClose)
        _remaining -= taken;
}

bool HttpReader::takeLine(std::string& line) {
    const auto end = _unread.find("\r\n");
    if (end == std::string::npos) {
        if (_unread.size() > LONGEST_LINE)
            fail("a line too long");
        return false;
    }
    line = _unread.substr(0, end);
    _unread.erase(0, end + 2);
    return true;
}

void HttpReader::succeed() {
    if (_inflater && !_inflater->ended())
        return fail("a compressed body cut off");
    _stage = Stage::Over;
    _state = State::Done;
}

void HttpReader::fail(std::string why) {
    _stage = Stage::Over;
    _state = State::Failed;
    _failure = std::move(why);
    std::string().swap(_body);
}

} // namespace host
