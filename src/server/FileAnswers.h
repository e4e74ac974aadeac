#pragma once

#include <httplib.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

/// How the files of the served folder are answered: found beneath their folder, in the one range that the
/// request asks for, and streamed, so that an answer holds a small piece of its file at a time.
namespace server {

/// An open file of the folder.
class OpenFile {
public:
    /// The regular file at a path relative to the folder, or nothing when there is none there. A path that
    /// leaves the folder, by "..", from its root or through a link, finds nothing.
    static std::shared_ptr<const OpenFile> beneath(int folder, std::string_view path);
    /// The folder, to look beneath, or -1 when there is none, beneath which nothing is found.
    static int openFolder(const std::filesystem::path& folder);

    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int descriptor() const { return _descriptor; }
    /// Its size when it was opened.
    std::uint64_t size() const { return _size; }

private:
    OpenFile(int descriptor, std::uint64_t size) : _descriptor(descriptor), _size(size) {}

    int _descriptor;
    std::uint64_t _size;
};

/// What a request's `Range` header asks of a file of `size` bytes: the whole file for none, or for one
/// that is not a single `bytes=a-b`, `a-` or `-n` range; a part, its end cut to the file's; or nothing,
/// when it starts past the end.
struct Range {
    enum class Kind { Whole, Part, Unsatisfiable };
    Kind kind = Kind::Whole;
    std::uint64_t first = 0;
    /// The last byte's place, within the file.
    std::uint64_t last = 0;
};
Range rangeOf(std::string_view header, std::uint64_t size);

/// Answers with the file, or the part of it that the request's `Range` header asks for.
void answerWithFile(const httplib::Request& request, httplib::Response& response,
                    std::shared_ptr<const OpenFile> file, const std::string& contentType);

/// Whether the request's `Accept-Encoding` takes gzip.
bool acceptsGzip(const httplib::Request& request);

/// The files, gzip-encoded, each kept with the bytes that it was made from. A file is read whole for every
/// answer, as a write in place may leave its size and times as they were, and encoded again when its bytes
/// have changed; by one request at a time, so that a crowd asking for it holds one encoder and one copy.
class GzipFiles {
public:
    /// The file's present bytes gzip-encoded, or nothing when they cannot be read.
    std::shared_ptr<const std::string> of(const OpenFile& file, const std::string& key);

private:
    struct Encoded {
        std::string plain;
        std::shared_ptr<const std::string> encoded;
    };

    std::mutex _mutex;
    std::map<std::string, Encoded> _encoded;
};

/// Answers with bytes held elsewhere, streamed as a file is.
void answerWithBytes(httplib::Response& response, std::shared_ptr<const std::string> bytes,
                     const std::string& contentType);

} // namespace server
