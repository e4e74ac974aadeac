/*
 * Answers packets of remote calls. Each message goes through call(), which picks the method by its
 * name, and its result or fault is added to the response in the order of the request. Joins change
 * the only state, a count and a bounded memory of addresses, and one lock guards it for a whole
 * packet.
 */
#include "server/ZokService.h"

#include "base/Log.h"
#include "base/Text.h"
#include "base/Url.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

constexpr int FIRST_PEOPLE_COUNT = 65080;

constexpr std::size_t JOIN_EMAIL_ARGUMENT = 2;
/// No e-mail address is longer.
constexpr std::size_t MAX_EMAIL_BYTES = 254;
constexpr std::size_t RECIPIENTS_ARGUMENT = 0;

// Gives an empty value for an index past the end, so a call with too few arguments is handled like
// one with an argument of the wrong type.
amf::Value argumentAt(const amf::Array& arguments, std::size_t index) {
    return index < arguments.size() ? arguments[index] : amf::Value();
}

bool hasRecipients(const amf::Array& arguments) {
    const amf::Value recipients = argumentAt(arguments, RECIPIENTS_ARGUMENT);
    return recipients.array() && !recipients.array()->empty();
}

amf::Reply result(amf::Value value) {
    return {.value = std::move(value)};
}

amf::Reply fault(std::string_view code, std::string description) {
    return {.isFault = true,
            .value =
                amf::Object{{"level", "error"}, {"code", code}, {"description", std::move(description)}}};
}

} // namespace

amf::Packet ZokService::answer(const amf::Packet& request) {
    // Taken once here for all the calls below. call(), join() and peopleCount() rely on it and
    // must not lock again, as the mutex is not recursive.
    const std::scoped_lock lock(_mutex);
    amf::Packet response;
    for (const amf::Message& message : request) {
        const amf::Array* arguments = message.body.array();
        const amf::Reply reply = arguments ? call(message.target, *arguments)
                                           : fault("Server.BadArguments", "The arguments are not a list.");
        // Encoded, so that a name cannot forge a line of the log.
        base::log(reply.isFault ? "refused " : "call ", base::escapeControls(message.target));
        response.push_back(amf::answerTo(message, reply));
    }
    return response;
}

// Matches the whole name, case included. Only an unknown name gives a fault; a join or a sending
// that is turned down is still a result, with the outcome inside it.
amf::Reply ZokService::call(std::string_view target, const amf::Array& arguments) {
    if (target == "ZokService.setDeviceId" || target == "ZokService.savePerson")
        return result(true);
    if (target == "ZokService.numberOfPeopleWhoTookPartInTheCharityActionLunvar")
        return result(peopleCount());
    if (target == "ZokService.joinForLunvar")
        return result(amf::Object{{"save", join(argumentAt(arguments, JOIN_EMAIL_ARGUMENT))}});
    if (target == "ZokService.sendTip" || target == "ZokService.sendRecipe")
        return result(amf::Object{{"success", hasRecipients(arguments)}});
    // The ringtone form takes any object for a success, so this answer is a bare flag.
    if (target == "ZokService.sendRingtone")
        return result(hasRecipients(arguments));
    return fault("Server.UnknownMethod", base::concat("There is no method ", target, '.'));
}

int ZokService::peopleCount() const {
    return FIRST_PEOPLE_COUNT + _joins;
}

// Answers "ok" for a new address, "email" for one still remembered, and "error" for one that is
// empty, too long or not text. Trimming and lower-casing come before the look-up, so that
// spellings differing only in these ways count as one.
amf::Value ZokService::join(const amf::Value& email) {
    const std::string address = base::toLower(base::trim(email.text().value_or("")));
    if (address.empty() || address.size() > MAX_EMAIL_BYTES)
        return "error";
    if (!_joinedEmails.insert(address).second)
        return "email";
    _joinOrder.push_back(address);
    // With room for 2, a third join drops the first address from both containers. The set is
    // cleared first, because it needs the front of the queue as its key.
    if (_joinOrder.size() > _rememberedJoins) {
        _joinedEmails.erase(_joinOrder.front());
        _joinOrder.pop_front();
    }
    // Stops where adding FIRST_PEOPLE_COUNT gives exactly the largest int, so neither this sum nor
    // the one in peopleCount() can overflow.
    _joins = std::min(_joins + 1, std::numeric_limits<int>::max() - FIRST_PEOPLE_COUNT);
    return "ok";
}

} // namespace server
