/*
 * Answers the fake network's requests from what a test has set, from module texts it has
 * published, and from the server folder on disk. Remote calls that reach the gateway are recorded,
 * then go to a service object unless a reply is set for their method.
 */
#include "support/FakeServer.h"

#include "base/Number.h"
#include "base/Text.h"
#include "base/Xml.h"
#include "support/FakeFiles.h"

#include <algorithm>
#include <stdexcept>

namespace test {
namespace {

using platform::Bytes;

Bytes serverFile(const std::string& path) {
    const std::string* bytes = fileOnDisk(ZOK_SERVER_FOLDER + path);
    return bytes ? Bytes(*bytes) : std::nullopt;
}

} // namespace

FakeServer::FakeServer(FakeNetwork& network) : _network(network) {
    for (const base::Xml& item : base::Xml::parse(serverFile("/version.xml").value()).children("item"))
        _modules.push_back(
            {item.child("type").text(), item.child("xmlCmsUrl").text(), item.child("lastUpdate").text()});
    // The handler captures `this`, so the server must stay where it is; the destructor takes the
    // handler away again.
    network.handler = [this](const Request& request) { return respond(request); };
}

void FakeServer::setModule(const std::string& type, std::string text, std::optional<int> lastUpdate) {
    const auto listed = std::ranges::find(_modules, type, &Module::type);
    if (listed == _modules.end())
        throw std::invalid_argument("The listing has no module " + type);
    listed->text = std::move(text);
    // Without a given date the module moves 1000 past its listed one, so "5000" becomes "6000",
    // and a second call makes it "7000".
    listed->lastUpdate = std::to_string(lastUpdate.value_or(base::toInt32(listed->lastUpdate) + 1000));
}

void FakeServer::setFault(const std::string& method, const std::string& description) {
    _replies[method] = {.isFault = true, .value = amf::Object{{"description", description}}};
}

void FakeServer::answerNormally() {
    _responses.clear();
    _replies.clear();
}

std::vector<amf::Array> FakeServer::callsOf(std::string_view method) const {
    std::vector<amf::Array> found;
    for (const RemoteCall& call : calls) {
        if (call.method == method)
            found.push_back(call.arguments);
    }
    return found;
}

int FakeServer::requestCount(const std::string& path) const {
    return static_cast<int>(std::ranges::count(_network.requests, ROOT + path, &Request::url));
}

Response FakeServer::respond(const Request& request) {
    // The slash after the root keeps a host such as "zok.testing" from matching.
    if (offline || !request.url.starts_with(base::concat(ROOT, '/')))
        return {};
    const std::string path(base::beforeFirst(base::afterFirst(request.url, ROOT), "?"));
    // A set response wins over everything below, even for "/amf", where the calls are then neither
    // decoded nor recorded.
    if (const auto set = _responses.find(path); set != _responses.end())
        return set->second;
    const bool isCall = request.method == "POST" && path == "/amf";
    return {.body = isCall ? answerCalls(request.body) : get(path), .latencyMs = latencyMs};
}

Bytes FakeServer::get(const std::string& path) const {
    if (path == "/pl" || path == "/pl/")
        return listing();
    if (path.starts_with("/files/"))
        return serverFile(path);
    const auto listed = std::ranges::find(_modules, path, &Module::path);
    if (listed == _modules.end())
        return std::nullopt;
    return listed->text ? listed->text : serverFile("/modules/" + listed->type + ".xml");
}

Bytes FakeServer::answerCalls(const std::string& body) {
    amf::Packet answers;
    // A body that can't be decoded counts as an empty packet. With no answers the result is null,
    // which reaches the app as a failure.
    for (const amf::Message& message : amf::decodePacket(body).value_or(amf::Packet())) {
        const std::string method(base::afterLast(message.target, "."));
        calls.push_back({method, message.body.array() ? *message.body.array() : amf::Array()});
        const auto set = _replies.find(method);
        // The service gets one message at a time, so the front of its packet is the answer to this
        // one, and the answers keep the order of the calls. With a set reply the service never
        // hears of the call.
        answers.push_back(set == _replies.end() ? _service.answer({message}).front()
                                                : amf::answerTo(message, set->second));
    }
    return answers.empty() ? Bytes() : amf::encodePacket(answers);
}

std::string FakeServer::listing() const {
    std::string items;
    for (const Module& listed : _modules) {
        items += base::concat("<item><type>", listed.type, "</type><xmlCmsUrl>", listed.path,
                              "</xmlCmsUrl><lastUpdate>", listed.lastUpdate, "</lastUpdate></item>");
    }
    return base::concat("<data lastUpdate=\"", SHIPPED_DATE, "\">", items, "</data>");
}

} // namespace test
