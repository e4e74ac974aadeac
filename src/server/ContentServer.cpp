#include "server/ContentServer.h"

#include "base/Text.h"
#include "base/Xml.h"
#include "server/PaymentPages.h"

#include <httplib.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace server {

/// The library's own handling of one connection, which a derived class may replace but not call by name.
bool serveConnection(httplib::Server* server,
                     socket_t socket) __asm__("_ZN7httplib6Server24process_and_close_socketEi");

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
/// How long a connection may wait before its request begins.
constexpr int IDLE_SECONDS = 1;
/// How long a request may fall silent once it has begun.
constexpr int SILENT_SECONDS = 2;

using Clock = std::chrono::steady_clock;

/// Cuts connections that outstay their deadline, whatever they are waiting for.
class Deadlines {
public:
    explicit Deadlines(std::chrono::milliseconds limit) : _limit(limit), _watcher([this] { watch(); }) {}

    ~Deadlines() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _changed.notify_one();
        _watcher.join();
    }

    Deadlines(const Deadlines&) = delete;
    Deadlines& operator=(const Deadlines&) = delete;

    /// Gives a handle of its own on the socket, which `end` closes: so that the socket's number cannot pass
    /// to a newer connection while the deadline may still cut it.
    int begin(int socket) {
        const int handle = dup(socket);
        if (handle < 0)
            return handle;
        {
            const std::scoped_lock lock(_mutex);
            _open.emplace(handle, Clock::now() + _limit);
        }
        _changed.notify_one();
        return handle;
    }

    void end(int handle) {
        if (handle < 0)
            return;
        {
            const std::scoped_lock lock(_mutex);
            _open.erase(handle);
        }
        close(handle);
    }

private:
    void watch() {
        std::unique_lock lock(_mutex);
        while (!_stopping) {
            auto next = Clock::time_point::max();
            for (auto open = _open.begin(); open != _open.end();) {
                if (open->second > Clock::now()) {
                    next = std::min(next, open->second);
                    ++open;
                } else {
                    // Whatever the worker waits for on it then returns at once, and it lets the connection
                    // go.
                    ::shutdown(open->first, SHUT_RDWR);
                    open = _open.erase(open);
                }
            }
            if (next == Clock::time_point::max())
                _changed.wait(lock);
            else
                _changed.wait_until(lock, next);
        }
    }

    const std::chrono::milliseconds _limit;
    std::mutex _mutex;
    std::condition_variable _changed;
    /// The deadline by handle.
    std::map<int, Clock::time_point> _open;
    bool _stopping = false;
    std::thread _watcher;
};

/// A server that holds each connection to its deadline.
class BoundedServer final : public httplib::Server {
public:
    explicit BoundedServer(ConnectionLimits limits) : _deadlines(limits.deadline) {
        new_task_queue = [workers = limits.workers] { return new httplib::ThreadPool(workers); };
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        const int handle = _deadlines.begin(socket);
        const bool served = serveConnection(this, socket);
        _deadlines.end(handle);
        return served;
    }

    Deadlines _deadlines;
};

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

void configureConnections(httplib::Server& http, socket_t& listening) {
    http.set_payload_max_length(MAX_REQUEST_BYTES);
    http.set_tcp_nodelay(true);
    // A connection holds its worker: one request each, and no long waits for it.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(IDLE_SECONDS);
    http.set_read_timeout(SILENT_SECONDS);
    // The library's own choice, SO_REUSEPORT, would let a second server share the port unnoticed.
    http.set_socket_options([&listening](socket_t socket) {
        listening = socket;
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

int bindPort(httplib::Server& http, int port, socket_t listening) {
    int bound = 0;
    if (port == 0)
        bound = http.bind_to_any_port(LOOPBACK);
    else if (http.bind_to_port(LOOPBACK, port))
        bound = port;
    if (bound <= 0)
        throw std::runtime_error(base::concat("cannot listen on port ", port));
    // The library's queue of connections not yet taken is 5 long, and a client that finds it full waits
    // a second before it tries again: a burst of clients would all wait.
    listen(listening, SOMAXCONN);
    return bound;
}

} // namespace

ContentServer::ContentServer(const fs::path& folder, int port, ConnectionLimits limits)
    : _http(std::make_unique<BoundedServer>(limits)) {
    socket_t listening = -1;
    configureConnections(*_http, listening);
    routeGateway(*_http, _service);
    routePayments(*_http);
    routeContent(*_http, folder); // Last, as it takes every path that is left.

    _port = bindPort(*_http, port, listening);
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
