#include "server/Listener.h"

#include "base/Text.h"

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>

namespace server {
namespace {

using Clock = Connection::Clock;
using namespace std::chrono_literals;

/// How long the acceptor rests when the system has no descriptor or memory left for a connection.
constexpr std::chrono::milliseconds REST_WITHOUT_RESOURCES = 100ms;
/// How many overdue connections are taken from the queue at a time.
constexpr std::size_t OVERDUE_BATCH = 64;
/// How long the server is idle before it gives freed memory back: long enough to pass between the
/// requests of one client.
constexpr std::chrono::milliseconds REST = 2s;
/// Room beneath a frame for the calls that it makes.
constexpr std::uintptr_t CALLS_BYTES = 4 * 1024;

int listeningSocket(int port) {
    const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Not SO_REUSEPORT, which would let a second server share the port unnoticed.
    const int yes = 1;
    // The system cuts the queue of connections not yet accepted to its own maximum. A client that finds the
    // queue full waits a second before it tries again, so a burst of clients would all wait.
    const int queueLength = INT_MAX;
    if (listening < 0 || setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, queueLength) != 0) {
        if (listening >= 0)
            close(listening);
        throw std::runtime_error(base::concat("cannot listen on port ", port));
    }
    return listening;
}

int portOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

/// How long a poll may wait to reach the first of the times: for ever without one.
int pollTimeout(std::optional<Clock::time_point> one, std::optional<Clock::time_point> other) {
    const auto until = one && other ? std::min(*one, *other) : one ? one : other;
    if (!until)
        return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now());
    return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
}

bool isOutOfResources(int error) {
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

/// Gives back to the system the pages of the calling thread's stack beneath the frames in use, which a deep
/// call once took and the thread would otherwise hold for as long as it lives. They come back as zeroes when
/// it next calls that deep.
void releaseStackBeneath() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return;
    void* lowest = nullptr;
    std::size_t size = 0;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // The frame's own address, not a local's, which a sanitiser may keep elsewhere.
    const std::uintptr_t inUse = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) - CALLS_BYTES;
    const std::uintptr_t end = inUse & ~(page - 1);
    if (end > reinterpret_cast<std::uintptr_t>(lowest))
        madvise(lowest, end - reinterpret_cast<std::uintptr_t>(lowest), MADV_DONTNEED);
}

} // namespace

Listener::Listener(int port, ConnectionLimits limits, Serve serve)
    : _limits(limits),
      _serve(std::move(serve)),
      _listening(listeningSocket(port)),
      _stopping(eventfd(0, EFD_CLOEXEC)),
      _crowded(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      _busy(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      _port(portOf(_listening)) {
    if (_stopping < 0 || _crowded < 0 || _busy < 0) {
        for (const int descriptor : {_listening, _stopping, _crowded, _busy})
            if (descriptor >= 0)
                close(descriptor);
        throw std::runtime_error("cannot make the signals that stop the server and tell of a crowd");
    }
    try {
        start();
    } catch (...) {
        stop();
        throw;
    }
}

Listener::~Listener() {
    stop();
}

void Listener::start() {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    int error = pthread_attr_setstacksize(&attributes, _limits.workerStackBytes);
    const auto serve = [](void* listener) -> void* {
        static_cast<Listener*>(listener)->serveConnections();
        return nullptr;
    };
    while (error == 0 && _workers.size() < _limits.workers) {
        pthread_t worker{};
        error = pthread_create(&worker, &attributes, serve, this);
        if (error == 0)
            _workers.push_back(worker);
    }
    pthread_attr_destroy(&attributes);
    if (error != 0)
        throw std::runtime_error(base::concat("cannot start worker ", _workers.size() + 1, " of ",
                                              _limits.workers, ": ", std::strerror(error)));
    try {
        _acceptor = std::thread([this] { acceptConnections(); });
    } catch (const std::system_error& failure) {
        throw std::runtime_error(base::concat("cannot start the acceptor: ", failure.what()));
    }
}

void Listener::stop() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _queued.notify_all();
    eventfd_write(_stopping, 1);
    if (_acceptor.joinable())
        _acceptor.join();
    for (const pthread_t worker : _workers)
        pthread_join(worker, nullptr);
    for (const Accepted& accepted : _waiting)
        close(accepted.socket);
    close(_listening);
    close(_stopping);
    close(_crowded);
    close(_busy);
}

void Listener::acceptConnections() {
    pollfd watched[] = {{.fd = _listening, .events = POLLIN, .revents = 0},
                        {.fd = _stopping, .events = POLLIN, .revents = 0}};
    const auto& [listening, stopping] = watched;
    for (;;) {
        const int ready = poll(watched, std::size(watched), pollTimeout(refuseOverdue(), restIfIdle()));
        if (ready > 0 && stopping.revents != 0)
            return;
        if (ready > 0 && listening.revents != 0)
            admit(accept4(_listening, nullptr, nullptr, SOCK_CLOEXEC));
    }
}

void Listener::admit(int socket) {
    if (socket < 0) {
        // The connection stays in the system's queue until there is room for it.
        if (isOutOfResources(errno)) {
            pollfd stopping{.fd = _stopping, .events = POLLIN, .revents = 0};
            poll(&stopping, 1, static_cast<int>(REST_WITHOUT_RESOURCES.count()));
        }
        return;
    }
    const Accepted accepted{.socket = socket, .at = Clock::now()};
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    {
        const std::scoped_lock lock(_mutex);
        // Every worker is busy and as many wait: more could not all be served within their wait. A queue
        // that finds no memory to grow refuses the connection as a full one does.
        try {
            if (_held < 2 * _limits.workers) {
                _waiting.push_back(accepted);
                ++_held;
                _isRested = false;
                noteCrowd();
                _queued.notify_one();
                return;
            }
        } catch (const std::bad_alloc&) {
        }
    }
    refuse(accepted);
}

std::optional<Clock::time_point> Listener::refuseOverdue() {
    // A batch at a time, refused outside the lock, in room that is there already.
    std::array<Accepted, OVERDUE_BATCH> overdue{};
    for (;;) {
        std::size_t count = 0;
        std::optional<Clock::time_point> firstOverdue;
        {
            const std::scoped_lock lock(_mutex);
            const auto now = Clock::now();
            for (; count < overdue.size() && !_waiting.empty() && _waiting.front().at + _limits.wait <= now;
                 _waiting.pop_front()) {
                overdue[count++] = _waiting.front();
                --_held;
            }
            noteCrowd();
            if (count > 0 && _held == 0)
                _idleSince = now;
            if (!_waiting.empty())
                firstOverdue = _waiting.front().at + _limits.wait;
        }
        for (std::size_t i = 0; i < count; ++i)
            refuse(overdue[i]);
        if (count < overdue.size())
            return firstOverdue;
    }
}

void Listener::serveConnections() {
    std::unique_lock lock(_mutex);
    std::uint64_t rests = _rests;
    for (;;) {
        _queued.wait(lock, [&] { return _isStopping || !_waiting.empty() || rests != _rests; });
        if (_isStopping)
            return;
        if (_waiting.empty()) {
            rests = _rests;
            lock.unlock();
            releaseStackBeneath();
            lock.lock();
            continue;
        }
        const Accepted accepted = _waiting.front();
        _waiting.pop_front();
        lock.unlock();
        {
            Connection connection(accepted.socket, accepted.at, _limits, _stopping, _crowded, _busy);
            _serve(connection);
        }
        lock.lock();
        if (--_held == 0)
            _idleSince = Clock::now();
        noteCrowd();
    }
}

void Listener::noteCrowd() {
    // A connection that waits while a worker is free has its worker in a moment.
    raise(_crowded, _isCrowded, _held > _workers.size());
    raise(_busy, _isBusy, 2 * _held >= _limits.workers);
}

void Listener::raise(int signal, bool& isRaised, bool shouldBe) {
    if (shouldBe == isRaised)
        return;
    eventfd_t count = 0;
    if (shouldBe)
        eventfd_write(signal, 1);
    else
        eventfd_read(signal, &count);
    isRaised = shouldBe;
}

std::optional<Clock::time_point> Listener::restIfIdle() {
    {
        const std::scoped_lock lock(_mutex);
        if (_isRested)
            return std::nullopt;
        const auto now = Clock::now();
        if (_held > 0 || now < _idleSince + REST)
            return (_held > 0 ? now : _idleSince) + REST;
        _isRested = true;
        ++_rests;
    }
    _queued.notify_all();
    // A crowd leaves the memory that it took free but held by the process, in pieces among what is still
    // used, and only this hands it back.
    malloc_trim(0);
    return std::nullopt;
}

void Listener::refuse(Accepted accepted) const {
    Connection(accepted.socket, accepted.at, _limits, _stopping).refuse(SERVICE_UNAVAILABLE);
}

} // namespace server
