/*
 * Puts itself in place of a fake network's handler and passes each request on to the old one, then
 * delays, drops or spoils the answer as the current mood demands. Garbled answers are shaped by
 * the request: odd results for posted calls, altered elements for XML, and odd sizes for the rest,
 * taken as pictures. The choices are drawn from one shared Dice, so adding or reordering a draw
 * changes all that follows for the same seed.
 */
#include "journeys/monkey/MoodyNetwork.h"

#include "amf/Packet.h"
#include "base/Text.h"
#include "support/Damage.h"
#include "support/FakePictures.h"

#include <regex>

namespace test {

std::string oddText(Dice& dice) {
    // The dots only count out 400 places, because a replacement may be longer than one character.
    if (dice.oneIn(12))
        return base::replaceAll(std::string(400, '.'), ".", dice.pick({"W", "ż ", "\n"}));
    return dice.pick({"",       " ",           "0",          "1",
                      "-1",     "13",          "0.5",        "1e99",
                      "-1e308", "2147483648",  "NaN",        "Infinity",
                      "0x",     "undefined",   "true",       "/",
                      "../..",  "a/b?c=d&e#f", "o#OverMenu", "%",
                      "%00",    "([*\\",       "<b>&amp;",   "@",
                      "CO₂ 🐟",  "İß\u202E",    "MainPage",   "http://inny.example/a.png"});
}

MoodyNetwork::MoodyNetwork(FakeNetwork& network, Dice& dice) : _server(network.handler), _dice(dice) {
    // The old handler is copied into _server first, or respond would end up calling itself. The
    // lambda holds this, so the object must stay in place while the network can call it.
    network.handler = [this](const Request& request) { return respond(request); };
    changeMood();
}

void MoodyNetwork::changeMood() {
    using enum Mood;
    // Repeats are weights: Sound, Slow and Garbling have two chances in eight each, the other two
    // one each.
    _mood = _dice.pick({Sound, Sound, Slow, Slow, Unreliable, Garbling, Garbling, Offline});
}

Response MoodyNetwork::respond(const Request& request) {
    Response response = _server(request);
    // A listing from the future has every module downloaded each time, in whatever mood.
    if (response.body && request.url.ends_with("/pl/") && !_dice.oneIn(3))
        response.body = std::regex_replace(*response.body, std::regex("<lastUpdate>\\d+</lastUpdate>"),
                                           "<lastUpdate>1900000000</lastUpdate>");
    if (_mood == Mood::Sound)
        return response;

    response.latencyMs = _dice.between(0, _mood == Mood::Slow ? 5000 : 800);
    if (_mood == Mood::Offline || (_mood == Mood::Unreliable && _dice.oneIn(2)))
        return _dice.oneIn(4) ? Response::silence() : Response{.latencyMs = response.latencyMs};
    if (_mood == Mood::Garbling)
        response.body = garbled(request, response.body.value_or(""));
    return response;
}

std::string MoodyNetwork::garbled(const Request& request, const std::string& body) {
    if (_dice.oneIn(4)) {
        return _dice.pick<std::string>({"", LOGIN_PAGE, "<data/>", noise(300, _dice.roll()),
                                        body.substr(0, _dice.below(body.size() + 1))});
    }
    // The order matters: a posted call is answered as a call whatever the body looks like, and an
    // empty body falls through to the pictures.
    if (request.method == "POST")
        return withOddResult(request.body);
    if (body.starts_with('<'))
        return withOddParts(body);
    // Drawn in a statement of its own, since C++ does not fix the order in which arguments are
    // evaluated and the same seed has to give the same picture.
    const int width = _dice.pick({1, 3, 640, 8000});
    return pictureBytes(width, _dice.pick({1, 3, 640, 8000}));
}

std::string MoodyNetwork::withOddParts(std::string xml) {
    const std::vector<std::string> parts = partsOf(xml);
    // The parts are listed once, from the unaltered text, so a later round can pick one that an
    // earlier round has changed.
    for (std::size_t left = 1 + _dice.below(4); left > 0 && !parts.empty(); --left) {
        const std::string part = _dice.pick(parts);
        const char* which = _dice.pick({"true()", "1", "position() > 1", "position() mod 2 = 0"});
        // The parentheses make the condition count over all matches together; without them XPath
        // would count anew under each parent.
        xml = withPart(xml, base::concat('(', part, ")[", which, ']'),
                       _dice.oneIn(3) ? std::nullopt : std::optional(oddText(_dice)));
    }
    return xml;
}

std::string MoodyNetwork::withOddResult(const std::string& call) {
    auto value = _dice.pick<amf::Value>({{},
                                         nullptr,
                                         true,
                                         false,
                                         0,
                                         -7,
                                         2147483647,
                                         1e300,
                                         oddText(_dice),
                                         amf::Array{1, "a"},
                                         amf::Object{}});
    if (_dice.oneIn(2))
        value = amf::Object{{"success", value}, {"description", value}};
    const amf::Reply reply{.isFault = _dice.oneIn(4), .value = value};
    // Needs a body that decodes to a packet with at least one message; the reply is addressed to
    // the first.
    return amf::encodePacket({amf::answerTo(amf::decodePacket(call).value().at(0), reply)});
}

} // namespace test
