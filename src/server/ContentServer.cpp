#include "server/ContentServer.h"

#include "amf/Reader.h"
#include "base/Text.h"
#include "base/Xml.h"
#include "server/FileAnswers.h"
#include "server/Listener.h"
#include "server/PaymentPages.h"
#include "server/SharedAllowance.h"

#include <httplib.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <stdexcept>

namespace server {
namespace {

namespace fs = std::filesystem;
using httplib::Request;
using httplib::Response;
using HandlerResponse = httplib::Server::HandlerResponse;

constexpr char GATEWAY_PATH[] = "/amf";
constexpr char XML_TYPE[] = "application/xml; charset=utf-8";
constexpr char HTML_TYPE[] = "text/html; charset=utf-8";
constexpr int NOT_FOUND = 404;
constexpr int SERVER_ERROR = 500;

constexpr char FILES_PATH[] = "/files/";
/// Any socket but none.
constexpr socket_t LISTENING_ELSEWHERE = 0;

/// The methods that reach the library: any other is refused before it is read further.
bool isServedMethod(std::string_view method) {
    return method == "GET" || method == "HEAD" || method == "POST";
}

/// The methods that the path takes, which a refusal of any other names.
std::string_view allowedMethods(std::string_view path) {
    return path == GATEWAY_PATH ? "POST" : "GET, HEAD";
}

/// The connection that this worker serves, for the head of its answer to say whether it stays open.
thread_local Connection* servedConnection = nullptr;

/// Refuses, before any route sees it, a path that no file name can hold and a body for anything but the
/// gateway.
HandlerResponse screen(const Request& request, Response& response) {
    const bool isCall = request.method == "POST" && request.path == GATEWAY_PATH;
    if (request.path.find('\0') != std::string::npos) {
        response.status = NOT_FOUND;
    } else if (request.method != "GET" && request.method != "HEAD" && !isCall) {
        response.status = METHOD_NOT_ALLOWED;
        response.set_header("Allow", std::string(allowedMethods(request.path)));
    } else {
        return HandlerResponse::Unhandled;
    }
    return HandlerResponse::Handled;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

/// The listing and the modules that it names, by their paths on the server, each with its path in the
/// folder.
std::map<std::string, std::string> xmlFilesOf(const fs::path& folder) {
    const fs::path listingFile = folder / "version.xml";
    const base::Xml listing = base::Xml::parse(readFile(listingFile).value_or(""));
    if (!listing)
        throw std::runtime_error("cannot read the listing " + listingFile.string());

    std::map<std::string, std::string> files{{"/pl", "version.xml"}, {"/pl/", "version.xml"}};
    for (const base::Xml& item : listing.children("item"))
        files.emplace(item.child("xmlCmsUrl").text(), "modules/" + item.child("type").text() + ".xml");
    return files;
}

std::string contentTypeOf(std::string_view path) {
    const std::string extension = base::toLower(base::afterLast(path, "."));
    if (extension == "jpg" || extension == "jpeg")
        return "image/jpeg";
    if (extension == "png")
        return "image/png";
    if (extension == "mp3")
        return "audio/mpeg";
    return "application/octet-stream";
}

/// The folder's descriptors, and what the answers from it share.
struct Folder {
    explicit Folder(const fs::path& path)
        : root(OpenFile::openFolder(path)), files(OpenFile::openFolder(path / "files")) {}
    ~Folder() {
        for (const int folder : {root, files})
            if (folder >= 0)
                close(folder);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const int root;
    const int files;
    GzipFiles gzipFiles;
};

void routeContent(httplib::Server& http, Folder& folder, const fs::path& path) {
    // The patterns are bounded because matching takes stack for every character.
    http.Get("/files/.{0,255}", [&folder](const Request& request, Response& response) {
        const std::string_view name = std::string_view(request.path).substr(std::size(FILES_PATH) - 1);
        if (auto file = OpenFile::beneath(folder.files, name))
            answerWithFile(request, response, std::move(file), contentTypeOf(name));
        else
            response.status = NOT_FOUND;
    });
    http.Get("/.{0,255}", [&folder, files = xmlFilesOf(path)](const Request& request, Response& response) {
        const auto found = files.find(request.path);
        auto file = found == files.end() ? nullptr : OpenFile::beneath(folder.root, found->second);
        if (!file) {
            response.status = NOT_FOUND;
            return;
        }
        response.set_header("Vary", "Accept-Encoding");
        if (acceptsGzip(request)) {
            if (auto encoded = folder.gzipFiles.of(*file, found->second)) {
                response.set_header("Content-Encoding", "gzip");
                answerWithBytes(response, std::move(encoded), XML_TYPE);
                return;
            }
        }
        answerWithFile(request, response, std::move(file), XML_TYPE);
    });
}

void routePayments(httplib::Server& http) {
    http.Get(PAYMENT_PATH, [](const Request& request, Response& response) {
        response.set_content(
            paymentPage(request.get_param_value("amount"), request.get_param_value("description")),
            HTML_TYPE);
    });
    http.Get(PAID_PATH,
             [](const Request&, Response& response) { response.set_content(paidPage(), HTML_TYPE); });
    http.Get(CANCELLED_PATH,
             [](const Request&, Response& response) { response.set_content(cancelledPage(), HTML_TYPE); });
}

/// The body of a call, or nothing when it cannot be read whole, and the status then says why.
std::optional<std::string> bodyOf(const httplib::ContentReader& readBody, Response& response) {
    std::string body;
    bool isTooLarge = false;
    const bool isWhole = readBody([&body, &isTooLarge](const char* data, std::size_t size) {
        isTooLarge = body.size() + size > MAX_BODY_BYTES;
        if (!isTooLarge)
            body.append(data, size);
        return !isTooLarge;
    });
    if (isTooLarge)
        response.status = PAYLOAD_TOO_LARGE;
    return isWhole ? std::optional(std::move(body)) : std::nullopt;
}

/// The answer to the calls of a request, or nothing when the bytes are no packet or no answer can carry
/// the calls' response names.
std::optional<std::string> answerOf(ZokService& service, std::string_view request) {
    amf::Refusal refusal{};
    const auto packet = amf::decodePacket(request, &refusal);
    if (!packet && refusal == amf::Refusal::NoRoom)
        throw std::bad_alloc(); // Answered 503 like any other want of memory: the bytes may be sound.
    if (!packet)
        return std::nullopt;
    try {
        return amf::encodePacket(service.answer(*packet));
    } catch (const std::length_error&) {
        return std::nullopt; // An answer's name is its call's response name made longer.
    }
}

void routeGateway(httplib::Server& http, ZokService& service, SharedAllowance& decoding,
                  std::chrono::milliseconds wait) {
    http.Post(GATEWAY_PATH, [&service, &decoding, wait](const Request&, Response& response,
                                                        const httplib::ContentReader& readBody) {
        const auto request = bodyOf(readBody, response);
        if (!request)
            return;
        const auto share = decoding.take(amf::Reader::allowanceFor(request->size()), wait);
        if (!share)
            response.status = SERVICE_UNAVAILABLE;
        else if (const auto answer = answerOf(service, *request))
            response.set_content(*answer, amf::CONTENT_TYPE);
        else
            response.status = BAD_REQUEST;
    });
}

void configure(httplib::Server& http) {
    http.set_payload_max_length(MAX_BODY_BYTES);
    http.set_pre_routing_handler(screen);
    // The connection, not the library, knows whether it is kept, and for how long.
    http.set_post_routing_handler([](const Request&, Response& response) {
        response.headers.erase("Connection");
        response.headers.erase("Keep-Alive");
        if (servedConnection && servedConnection->isKept())
            response.set_header(
                "Keep-Alive",
                base::concat("timeout=",
                             std::chrono::floor<std::chrono::seconds>(servedConnection->keptFor()).count()));
        else
            response.set_header("Connection", "close");
    });
    // A fault inside a route is the server's own, and its text stays inside. Memory that runs out is
    // the server's state of the moment, not a fault.
    http.set_exception_handler([](const Request&, Response& response, const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::bad_alloc&) {
            response.status = SERVICE_UNAVAILABLE;
        } catch (...) {
            response.status = SERVER_ERROR;
        }
    });
}

} // namespace

/// The library's routes and answers, given one connection at a time.
class Router final : public httplib::Server {
public:
    Router(ZokService& service, const fs::path& folder, const ConnectionLimits& limits)
        : _folder(folder), _decoding(limits.decodingBytes) {
        // The library streams an answer only while it takes itself for listening, on a socket of its own
        // that it would close when told to stop. The listening here is the listener's, and it never is.
        svr_sock_ = LISTENING_ELSEWHERE;
        configure(*this);
        routeGateway(*this, service, _decoding, limits.wait);
        routePayments(*this);
        routeContent(*this, _folder, folder); // Last, as it takes every path that is left.
    }

    /// Answers the requests that the connection carries, one after another. Memory that runs out on the way
    /// refuses the request and ends the connection, and the other connections go on.
    void serve(Connection& connection) {
        servedConnection = &connection;
        try {
            while (connection.readHead()) {
                if (!isServedMethod(connection.method())) {
                    connection.refuse(METHOD_NOT_ALLOWED,
                                      base::concat("Allow: ", allowedMethods(connection.path())));
                    break;
                }
                // Each answer says for itself whether the connection stays open.
                const bool isLastRequest = false;
                bool isClosedByClient = false;
                const bool isAnswered = process_request(
                    connection, isLastRequest, isClosedByClient, [&connection](Request& request) {
                        // The library never sees a `Range` header of the client's: only the one range that
                        // the connection has read, for the routes to answer.
                        if (connection.range())
                            request.set_header("Range", *connection.range());
                    });
                if (!connection.endRequest(isAnswered))
                    break;
            }
        } catch (const std::bad_alloc&) {
            connection.refuse(SERVICE_UNAVAILABLE);
        }
        servedConnection = nullptr;
    }

private:
    Folder _folder;
    SharedAllowance _decoding;
};

ContentServer::ContentServer(const fs::path& folder, int port, ConnectionLimits limits)
    : _router(std::make_unique<Router>(_service, folder, limits)) {
    _listener = std::make_unique<Listener>(
        port, limits, [router = _router.get()](Connection& connection) { router->serve(connection); });
}

ContentServer::~ContentServer() = default;

int ContentServer::port() const {
    return _listener->port();
}

std::string ContentServer::address() const {
    return base::concat("http://127.0.0.1:", port());
}

} // namespace server
