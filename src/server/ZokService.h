#pragma once

#include "amf/Packet.h"

#include <deque>
#include <mutex>
#include <set>
#include <string>

namespace server {

/// The remote methods. Its state lives in memory and it sends no mail. Any thread may call it.
class ZokService {
public:
    /// Remembers the addresses of the last `rememberedJoins` joins, so that each of those joins once; an
    /// older one may join again. The count takes every join.
    explicit ZokService(std::size_t rememberedJoins = 10'000) : _rememberedJoins(rememberedJoins) {}

    /// Answers each call of a request, and logs its name but never its arguments.
    amf::Packet answer(const amf::Packet& request);

private:
    amf::Reply call(std::string_view target, const amf::Array& arguments);
    int peopleCount() const;
    amf::Value join(const amf::Value& email);

    const std::size_t _rememberedJoins;
    std::mutex _mutex;
    std::set<std::string> _joinedEmails;
    /// The same addresses, the oldest first.
    std::deque<std::string> _joinOrder;
    int _joins = 0;
};

} // namespace server
