#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>

namespace server {

/// Memory that the workers share, so that however many of them work at once, they take no more than its
/// total between them. A worker takes a share before the work and gives it back after.
class SharedAllowance {
public:
    explicit SharedAllowance(std::size_t total) : _free(total) {}

    /// A share given back when it ends.
    class Share {
    public:
        Share(SharedAllowance& allowance, std::size_t bytes) : _allowance(&allowance), _bytes(bytes) {}
        Share(Share&& other) noexcept
            : _allowance(std::exchange(other._allowance, nullptr)), _bytes(other._bytes) {}
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        Share& operator=(Share&&) = delete;
        ~Share();

    private:
        SharedAllowance* _allowance;
        std::size_t _bytes;
    };

    /// A share of so many bytes once they are free, or nothing when they are not free within the wait.
    std::optional<Share> take(std::size_t bytes, std::chrono::milliseconds wait);

private:
    std::mutex _mutex;
    std::condition_variable _given;
    std::size_t _free;
};

} // namespace server
