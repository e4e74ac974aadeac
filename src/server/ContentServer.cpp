#include "server/ContentServer.h"

#include "base/Text.h"
#include "base/Xml.h"
#include "server/Listener.h"
#include "server/PaymentPages.h"

#include <httplib.h>

#include <fstream>
#include <iterator>
#include <map>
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
constexpr int BAD_REQUEST = 400;
constexpr int NOT_FOUND = 404;
constexpr int METHOD_NOT_ALLOWED = 405;
constexpr int PAYLOAD_TOO_LARGE = 413;
constexpr int SERVER_ERROR = 500;

/// Several pieces of a file could each be the whole of it: such a request has the whole file once.
void keepAtMostOneRange(Request& request) {
    if (request.ranges.size() > 1) {
        request.ranges.clear();
        request.headers.erase("Range");
    }
}

/// Refuses, before any route sees it, a path that no file name can hold and a body for anything but the
/// gateway.
HandlerResponse screen(const Request& request, Response& response) {
    const bool isCall = request.method == "POST" && request.path == GATEWAY_PATH;
    if (request.path.find('\0') != std::string::npos)
        response.status = NOT_FOUND;
    else if (request.method != "GET" && request.method != "HEAD" && !isCall)
        response.status = METHOD_NOT_ALLOWED;
    else
        return HandlerResponse::Unhandled;
    return HandlerResponse::Handled;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

/// The listing and the modules that it names, by their paths on the server.
std::map<std::string, fs::path> xmlFilesOf(const fs::path& folder) {
    const fs::path listingFile = folder / "version.xml";
    const base::Xml listing = base::Xml::parse(readFile(listingFile).value_or(""));
    if (!listing)
        throw std::runtime_error("cannot read the listing " + listingFile.string());

    std::map<std::string, fs::path> files{{"/pl", listingFile}, {"/pl/", listingFile}};
    for (const base::Xml& item : listing.children("item"))
        files.emplace(item.child("xmlCmsUrl").text(),
                      folder / "modules" / (item.child("type").text() + ".xml"));
    return files;
}

void routeContent(httplib::Server& http, const fs::path& folder) {
    http.set_mount_point("/files/", (folder / "files").string());
    // The pattern is bounded because matching takes stack for every character.
    http.Get("/.{0,255}", [files = xmlFilesOf(folder)](const Request& request, Response& response) {
        const auto file = files.find(request.path);
        if (const auto xml = file == files.end() ? std::nullopt : readFile(file->second))
            response.set_content(*xml, XML_TYPE);
        else
            response.status = NOT_FOUND;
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
    const auto packet = amf::decodePacket(request);
    if (!packet)
        return std::nullopt;
    try {
        return amf::encodePacket(service.answer(*packet));
    } catch (const std::length_error&) {
        return std::nullopt; // An answer's name is its call's response name made longer.
    }
}

void routeGateway(httplib::Server& http, ZokService& service) {
    http.Post(GATEWAY_PATH,
              [&service](const Request&, Response& response, const httplib::ContentReader& readBody) {
                  const auto request = bodyOf(readBody, response);
                  if (!request)
                      return;
                  if (const auto answer = answerOf(service, *request))
                      response.set_content(*answer, amf::CONTENT_TYPE);
                  else
                      response.status = BAD_REQUEST;
              });
}

void configure(httplib::Server& http) {
    http.set_payload_max_length(MAX_BODY_BYTES);
    http.set_pre_routing_handler(screen);
    // A fault inside a route is the server's own, and its text stays inside.
    http.set_exception_handler([](const Request&, Response& response, const std::exception_ptr&) {
        response.status = SERVER_ERROR;
    });
}

} // namespace

/// The library's routes and answers, given one connection at a time.
class Router final : public httplib::Server {
public:
    /// Answers the one request that the connection carries.
    void serve(Connection& connection) {
        if (!connection.readHead())
            return;
        // One request to a connection, so that no client keeps a worker between its requests.
        const bool isLastRequest = true;
        bool isClosedByClient = false;
        process_request(connection, isLastRequest, isClosedByClient, keepAtMostOneRange);
    }
};

ContentServer::ContentServer(const fs::path& folder, int port, ConnectionLimits limits)
    : _router(std::make_unique<Router>()) {
    configure(*_router);
    routeGateway(*_router, _service);
    routePayments(*_router);
    routeContent(*_router, folder); // Last, as it takes every path that is left.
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
