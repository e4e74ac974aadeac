#include "server/ContentServer.h"

#include "base/Text.h"
#include "base/Xml.h"
#include "server/PaymentPages.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace server {
namespace {

namespace fs = std::filesystem;
using httplib::Request;
using httplib::Response;
using namespace std::chrono_literals;

constexpr char LOOPBACK[] = "127.0.0.1";
constexpr char XML_TYPE[] = "application/xml; charset=utf-8";
constexpr char HTML_TYPE[] = "text/html; charset=utf-8";
constexpr int BAD_REQUEST = 400;
constexpr int NOT_FOUND = 404;
constexpr std::size_t MAX_REQUEST_BYTES = 256 * 1024;
constexpr int IDLE_SECONDS = 2;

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

void routeGateway(httplib::Server& http, ZokService& service) {
    http.Post("/amf", [&service](const Request& request, Response& response) {
        if (const auto packet = amf::decodePacket(request.body))
            response.set_content(amf::encodePacket(service.answer(*packet)), amf::CONTENT_TYPE);
        else
            response.status = BAD_REQUEST;
    });
}

void configureConnections(httplib::Server& http) {
    http.set_payload_max_length(MAX_REQUEST_BYTES);
    http.set_tcp_nodelay(true);
    // An idle connection would hold one of the few worker threads, and delay the server's end.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(IDLE_SECONDS);
    // The library's own choice, SO_REUSEPORT, would let a second server share the port unnoticed.
    http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

int bindPort(httplib::Server& http, int port) {
    if (port == 0) {
        if (const int picked = http.bind_to_any_port(LOOPBACK); picked > 0)
            return picked;
    } else if (http.bind_to_port(LOOPBACK, port)) {
        return port;
    }
    throw std::runtime_error(base::concat("cannot listen on port ", port));
}

} // namespace

ContentServer::ContentServer(const fs::path& folder, int port) : _http(std::make_unique<httplib::Server>()) {
    configureConnections(*_http);
    routeGateway(*_http, _service);
    routePayments(*_http);
    routeContent(*_http, folder); // Last, as it takes every path that is left.

    _port = bindPort(*_http, port);
    _listening = std::async(std::launch::async, [this] { return _http->listen_after_bind(); });
    // A stop that came before the accepting loop had begun would be lost.
    while (!_http->is_running() && _listening.wait_for(1ms) == std::future_status::timeout) {
    }
}

ContentServer::~ContentServer() {
    _http->stop();
    _listening.wait();
}

std::string ContentServer::address() const {
    return base::concat("http://", LOOPBACK, ':', _port);
}

} // namespace server
