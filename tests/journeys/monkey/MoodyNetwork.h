#pragma once

#include "journeys/monkey/Dice.h"
#include "support/FakeNetwork.h"

namespace test {

/// Stands between the app and its server, and is by turns sound, slow, unreliable and full of garbage.
class MoodyNetwork {
public:
    MoodyNetwork(FakeNetwork& network, Dice& dice);

    void changeMood();

private:
    enum class Mood { Sound, Slow, Unreliable, Garbling, Offline };

    [[nodiscard]] Response respond(const Request& request);
    [[nodiscard]] std::string garbled(const Request& request, const std::string& body);
    [[nodiscard]] std::string withOddParts(std::string xml);
    [[nodiscard]] std::string withOddResult(const std::string& call);

    std::function<Response(const Request&)> _server;
    Dice& _dice;
    Mood _mood = Mood::Sound;
};

/// What no author, user or address should come up with.
[[nodiscard]] std::string oddText(Dice& dice);

} // namespace test
