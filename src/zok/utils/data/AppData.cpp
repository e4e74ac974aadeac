/*
 * Stores the user record as one AMF object and maps its members to typed fields through the FIELDS
 * table. Loading passes each stored member to setMember, which converts the known ones and keeps
 * the rest in _added; saving gathers both again, so unknown members survive the round trip. load
 * also hands the store to the Model, from which save takes it, so load has to come first, as the
 * constructor ensures.
 */
#include "zok/utils/data/AppData.h"

#include "amf/Decoder.h"
#include "amf/Encoder.h"
#include "base/Log.h"
#include "quillaby/framework/model/Model.h"
#include "quillaby/framework/model/SharedObject.h"

#include <algorithm>
#include <array>

namespace zok {
namespace {

using quillaby::Model;
using Text = std::optional<std::string>;

constexpr std::string_view USER_INPUT_PREFIX = "user_";

// Ties a stored name to a field. The type of the member pointer in the variant selects the
// matching assign overload.
struct Field {
    std::string_view name;
    std::variant<Text AppData::*, bool AppData::*, double AppData::*, std::int32_t AppData::*> member;
};

// The names are the stored format: after a rename, the old value would land in _added and the
// field would keep its default. A field without a row here is neither loaded nor saved.
constexpr auto FIELDS = std::to_array<Field>({
    {"userLogin", &AppData::userLogin},
    {"register", &AppData::registered},
    {"sounds_bg", &AppData::sounds_bg},
    {"sounds_sfx", &AppData::sounds_sfx},
    {"volume", &AppData::volume},
    {"fxVolume", &AppData::fxVolume},
    {"lectorVolume", &AppData::lectorVolume},
    {"hasBonus", &AppData::hasBonus},
    {"welcome", &AppData::welcome},
    {"rPoradaType", &AppData::rPoradaType},
    {"rPoradaItem", &AppData::rPoradaItem},
    {"inChallengeNow", &AppData::inChallengeNow},
    {"rPoradaDate", &AppData::rPoradaDate},
    {"fakeEventIn", &AppData::fakeEventIn},
    {"user_contact", &AppData::user_contact},
    {"user_number", &AppData::user_number},
    {"user_email", &AppData::user_email},
    {"pushToken", &AppData::pushToken},
    {"savePersonAgain", &AppData::savePersonAgain},
});

// Text is parsed and a number is taken as it is; true gives 1, and whatever is left gives 0.
double numberOf(const amf::Value& value) {
    if (const auto text = value.text())
        return base::toNumber(*text);
    return value.number().value_or(value.boolean() == true ? 1 : 0);
}

// A record may hold a number or a flag where text is expected, so a stored 123 is turned into text
// instead of being lost.
void assign(Text& field, const amf::Value& value) {
    if (const auto number = value.number())
        field = base::concat(*number);
    else if (const auto flag = value.boolean())
        field = base::concat(*flag);
    else
        field = value.text();
}

void assign(bool& field, const amf::Value& value) {
    field = value.isTruthy();
}

void assign(double& field, const amf::Value& value) {
    field = numberOf(value);
}

void assign(std::int32_t& field, const amf::Value& value) {
    field = base::toInt32(numberOf(value));
}

} // namespace

void AppData::load() {
    const auto store = quillaby::SharedObject::getLocal(file);
    Model::setSo(store);
    if (!store->bytes())
        return;
    const amf::Value stored = amf::decodeValue(*store->bytes()).value_or(amf::Value());
    // Only a plain object is accepted as a record, so an array is refused even if it has members.
    if (!stored.members() || stored.array()) {
        base::log("The user record cannot be read: starting a new one");
        _unreadableInPlace = !store->setAside();
        return;
    }
    for (const auto& [name, value] : *stored.members())
        setMember(name, value);
}

void AppData::save() {
    const auto store = Model::so();
    // While an unreadable record is still in place, each save first tries again to set it aside.
    // If that fails nothing is written, so the old record is not overwritten.
    if (_unreadableInPlace && !store->setAside())
        return;
    _unreadableInPlace = false;
    store->setBytes(amf::encodeValue(members()));
    store->flush();
}

void AppData::spendBonus() {
    hasBonus = false;
    save();
}

Text AppData::userInput(std::string_view keyboardType) const {
    // Searching the gathered members covers both kinds of input: "email" finds the field
    // user_email, while a type without a field of its own is found in _added.
    return amf::Value(members())[base::concat(USER_INPUT_PREFIX, keyboardType)].text();
}

void AppData::setUserInput(std::string_view keyboardType, const Text& text) {
    setMember(base::concat(USER_INPUT_PREFIX, keyboardType), text);
}

amf::Object AppData::members() const {
    amf::Object all = _added;
    // emplace does not replace an existing name, but none can clash: setMember puts a name into
    // _added only when FIELDS lacks it.
    for (const Field& field : FIELDS)
        std::visit([&](auto member) { all.emplace(field.name, this->*member); }, field.member);
    return all;
}

void AppData::setMember(const std::string& name, const amf::Value& value) {
    const auto field = std::ranges::find(FIELDS, name, &Field::name);
    if (field == FIELDS.end())
        _added[name] = value;
    else
        std::visit([&](auto member) { assign(this->*member, value); }, field->member);
}

} // namespace zok
