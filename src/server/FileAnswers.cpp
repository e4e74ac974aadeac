#include "server/FileAnswers.h"

#include "base/Text.h"
#include "server/Digits.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <limits>

namespace server {
namespace {

constexpr int PARTIAL_CONTENT = 206;
constexpr int RANGE_NOT_SATISFIABLE = 416;
/// What an answer reads of its file at a time.
constexpr std::size_t PIECE_BYTES = 16 * 1024;
constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr int ZLIB_MEMORY_LEVEL = 8;

/// Where the descriptor leads, as the system names it.
std::string pathOf(int descriptor) {
    std::error_code error;
    return std::filesystem::read_symlink(base::concat("/proc/self/fd/", descriptor), error).string();
}

/// Opened without waiting, as a FIFO's open would for a writer, and never as a terminal of this process.
/// Reads of a regular file, the only kind that is served, do not heed the flag.
constexpr int OPEN_FLAGS = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

/// For a system without `openat2`: the file is opened as the path leads and then refused when it lies
/// elsewhere than beneath the folder.
int openCheckedBeneath(int folder, const std::string& path) {
    if (path.starts_with('/'))
        return -1;
    const int descriptor = openat(folder, path.c_str(), OPEN_FLAGS);
    if (descriptor >= 0 && !pathOf(descriptor).starts_with(pathOf(folder) + '/')) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

int openBeneath(int folder, const std::string& path) {
    open_how how{};
    how.flags = OPEN_FLAGS;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    const long descriptor = syscall(SYS_openat2, folder, path.c_str(), &how, sizeof how);
    if (descriptor < 0 && errno == ENOSYS)
        return openCheckedBeneath(folder, path);
    return static_cast<int>(descriptor);
}

std::string gzipped(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, ZLIB_MEMORY_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    std::string encoded(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(encoded.data());
    stream.avail_out = static_cast<uInt>(encoded.size());
    const int result = deflate(&stream, Z_FINISH);
    encoded.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::bad_alloc();
    return encoded;
}

/// What the file holds now, to its end, which may have moved since it was opened.
std::optional<std::string> contentsOf(const OpenFile& file) {
    std::string bytes;
    bytes.reserve(file.size());
    char piece[PIECE_BYTES];
    for (ssize_t count = 0;
         (count = pread(file.descriptor(), piece, sizeof piece, static_cast<off_t>(bytes.size()))) != 0;) {
        if (count < 0)
            return std::nullopt;
        bytes.append(piece, static_cast<std::size_t>(count));
    }
    return bytes;
}

} // namespace

std::shared_ptr<const OpenFile> OpenFile::beneath(int folder, std::string_view path) {
    const int descriptor = openBeneath(folder, std::string(path));
    if (descriptor < 0)
        return nullptr;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return nullptr;
    }
    return std::shared_ptr<const OpenFile>(
        new OpenFile(descriptor, static_cast<std::uint64_t>(status.st_size)));
}

int OpenFile::openFolder(const std::filesystem::path& folder) {
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

OpenFile::~OpenFile() {
    close(_descriptor);
}

Range rangeOf(std::string_view header, std::uint64_t size) {
    constexpr std::string_view UNIT = "bytes=";
    if (!header.starts_with(UNIT) || std::count(header.begin(), header.end(), '-') != 1)
        return {};
    header.remove_prefix(UNIT.size());
    const std::string_view firstText = base::beforeFirst(header, "-");
    const std::string_view lastText = header.substr(firstText.size() + 1);
    const auto first = digitsValue(firstText);
    const auto last = digitsValue(lastText);
    if (firstText.empty() && last) {
        // The last so many bytes.
        if (*last == 0 || size == 0)
            return {.kind = Range::Kind::Unsatisfiable};
        return {.kind = Range::Kind::Part, .first = size - std::min(*last, size), .last = size - 1};
    }
    if (!first || (!last && !lastText.empty()) || (last && *last < *first))
        return {};
    if (*first >= size)
        return {.kind = Range::Kind::Unsatisfiable};
    return {.kind = Range::Kind::Part, .first = *first, .last = std::min(last.value_or(size - 1), size - 1)};
}

void answerWithFile(const httplib::Request& request, httplib::Response& response,
                    std::shared_ptr<const OpenFile> file, const std::string& contentType) {
    const std::uint64_t size = file->size();
    const Range range = rangeOf(request.get_header_value("Range"), size);
    if (range.kind == Range::Kind::Unsatisfiable) {
        response.status = RANGE_NOT_SATISFIABLE;
        response.set_header("Content-Range", base::concat("bytes */", size));
        return;
    }
    std::uint64_t first = 0;
    std::uint64_t count = size;
    if (range.kind == Range::Kind::Part) {
        response.status = PARTIAL_CONTENT;
        response.set_header("Content-Range", base::concat("bytes ", range.first, '-', range.last, '/', size));
        first = range.first;
        count = range.last - range.first + 1;
    }
    // The library gives an empty answer no length unless it is set as content.
    if (count == 0) {
        response.set_content("", contentType);
        return;
    }
    response.set_content_provider(
        count, contentType,
        [file = std::move(file), first](size_t offset, size_t length, httplib::DataSink& sink) {
            char piece[PIECE_BYTES];
            const ssize_t read = pread(file->descriptor(), piece, std::min(length, sizeof piece),
                                       static_cast<off_t>(first + offset));
            // A file cut short meanwhile ends the answer short, and the connection with it.
            return read > 0 && sink.write(piece, static_cast<std::size_t>(read));
        });
}

bool acceptsGzip(const httplib::Request& request) {
    const std::string codings = request.get_header_value("Accept-Encoding");
    for (std::string_view rest = codings; !rest.empty();) {
        const std::string_view coding = base::beforeFirst(rest, ",");
        rest.remove_prefix(std::min(rest.size(), coding.size() + 1));
        const std::string_view name = base::trim(base::beforeFirst(coding, ";"));
        const std::string parameters = base::toLower(base::trim(base::afterFirst(coding, ";")));
        // A weight of zero, however written, refuses the coding.
        const bool isRefused =
            parameters.starts_with("q=") && parameters.find_first_not_of("0.", 2) == std::string::npos;
        if (base::toLower(name) == "gzip")
            return !isRefused;
    }
    return false;
}

std::shared_ptr<const std::string> GzipFiles::of(const OpenFile& file, const std::string& key) {
    const std::scoped_lock lock(_mutex);
    auto bytes = contentsOf(file);
    if (!bytes)
        return nullptr;
    Encoded& kept = _encoded[key];
    if (!kept.encoded || kept.plain != *bytes) {
        auto encoded = std::make_shared<const std::string>(gzipped(*bytes));
        kept = {.plain = std::move(*bytes), .encoded = std::move(encoded)};
    }
    return kept.encoded;
}

void answerWithBytes(httplib::Response& response, std::shared_ptr<const std::string> bytes,
                     const std::string& contentType) {
    if (bytes->empty()) {
        response.set_content("", contentType);
        return;
    }
    const std::size_t size = bytes->size();
    response.set_content_provider(
        size, contentType, [bytes = std::move(bytes)](size_t offset, size_t length, httplib::DataSink& sink) {
            return sink.write(bytes->data() + offset, std::min(length, PIECE_BYTES));
        });
}

} // namespace server
