#pragma once

#include "server/Connection.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <thread>
#include <vector>

namespace server {

/// Accepts connections on a loopback port and gives each to one of a fixed number of workers, which keeps it
/// for as many requests as it carries. A connection that finds no worker free within its wait is answered
/// 503 and closed, so that a crowd of slow clients holds up nobody else for longer than that; and so is one
/// that finds every worker busy and as many connections waiting. While a connection waits with every worker
/// busy, a connection that waits for its next request gives up its worker; while fewer than half the workers
/// are held, a kept connection waits longer for its next request, until half of them are. Memory that the
/// workers have freed, and the stack that they have used, is given back to the system once none of them has
/// served a connection for a while.
class Listener {
public:
    using Serve = std::function<void(Connection&)>;

    /// Port 0 picks a free port. Throws `std::runtime_error` when the port cannot be had or a worker cannot
    /// be started.
    Listener(int port, ConnectionLimits limits, Serve serve);
    /// Ends every connection at once, whatever it is waiting for.
    ~Listener();

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int port() const { return _port; }

private:
    struct Accepted {
        int socket;
        Connection::Clock::time_point at;
    };

    /// Starts the workers and the acceptor, or ends those started and throws.
    void start();
    /// Ends the workers and the acceptor that have started.
    void stop();
    void acceptConnections();
    /// Gives the connection a place in the queue for a worker, or refuses it when there is none.
    void admit(int socket);
    /// Refuses the connections that have waited too long, and tells when the first of the others will have.
    std::optional<Connection::Clock::time_point> refuseOverdue();
    void serveConnections();
    void refuse(Accepted accepted) const;
    /// Makes `_crowded` say whether a connection waits for a worker while every worker is busy, and `_busy`
    /// whether half the workers or more are held. Called under the lock whenever the count of connections
    /// held changes.
    void noteCrowd();
    /// Makes the signal readable or not, as it should be.
    static void raise(int signal, bool& isRaised, bool shouldBe);
    /// Gives freed memory back, and has the workers give back their stacks, once the server has been at rest
    /// long enough; tells when to look again.
    std::optional<Connection::Clock::time_point> restIfIdle();

    const ConnectionLimits _limits;
    const Serve _serve;
    const int _listening;
    const int _stopping;
    /// Readable while a connection waits for a worker and none is free.
    const int _crowded;
    /// Readable while half the workers or more are held.
    const int _busy;
    int _port = 0;

    std::mutex _mutex;
    std::condition_variable _queued;
    /// The connections that wait for a worker, the oldest first.
    std::deque<Accepted> _waiting;
    /// The connections that wait or are served.
    std::size_t _held = 0;
    bool _isCrowded = false;
    bool _isBusy = false;
    bool _isStopping = false;
    /// Since when no connection has been held, and whether the memory has been given back since.
    Connection::Clock::time_point _idleSince;
    bool _isRested = true;
    /// How many times the server has come to rest, for each worker to give back its stack.
    std::uint64_t _rests = 0;

    /// Started with a stack of their own size, which the standard threads cannot be given.
    std::vector<pthread_t> _workers;
    std::thread _acceptor;
};

} // namespace server
