#pragma once

#include "amf/Packet.h"

#include <mutex>
#include <set>
#include <string>

namespace server {

/// The remote methods. Its state lives in memory and it sends no mail. Any thread may call it.
class ZokService {
public:
    /// Answers each call of a request, and logs its name but never its arguments.
    amf::Packet answer(const amf::Packet& request);

private:
    amf::Reply call(std::string_view target, const amf::Array& arguments);
    int peopleCount() const;
    amf::Value join(const amf::Value& email);

    std::mutex _mutex;
    std::set<std::string> _joinedEmails;
};

} // namespace server
