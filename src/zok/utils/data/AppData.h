#pragma once

#include "amf/Value.h"

#include <cstdint>

namespace zok {

/// The user record. It outlasts the run, but a change reaches the device only with the next `save`.
class AppData {
public:
    /// The name of the record in the local store.
    static constexpr const char* file = "prefs_live";

    AppData() { load(); }

    /// Copies the stored members over the fields. A record that cannot be read is set aside.
    void load();
    void save();
    /// The gift for a donation was taken: clears `hasBonus` and saves.
    void spendBonus();

    /// The member "user_" + `keyboardType`: what was typed into the welcome input of that type.
    [[nodiscard]] std::optional<std::string> userInput(std::string_view keyboardType) const;
    void setUserInput(std::string_view keyboardType, const std::optional<std::string>& text);

    std::optional<std::string> userLogin;
    /// Stored as "register".
    bool registered = false;
    bool sounds_bg = true;
    bool sounds_sfx = true;
    double volume = 0.4;
    double fxVolume = 0.8;
    double lectorVolume = 0.6;
    /// A donation was made and its gift is still to be taken.
    bool hasBonus = false;
    /// The welcome flow is done.
    bool welcome = false;
    /// The tip of the day: its module type, its address and the weekday (0 is Sunday) it was chosen on.
    std::optional<std::string> rPoradaType;
    std::optional<std::string> rPoradaItem;
    std::int32_t rPoradaDate = 0;
    /// The campaign's people count as the server last told it.
    std::int32_t inChallengeNow = 65080;
    std::int32_t fakeEventIn = 0;
    std::optional<std::string> user_contact;
    std::optional<std::string> user_number;
    std::optional<std::string> user_email;
    std::optional<std::string> pushToken;
    /// The contact data may have changed since it was sent.
    bool savePersonAgain = false;

private:
    [[nodiscard]] amf::Object members() const;
    void setMember(const std::string& name, const amf::Value& value);

    /// Members that are no field, such as those of another version of the app.
    amf::Object _added;
    /// An unreadable record still lies where `save` would write.
    bool _unreadableInPlace = false;
};

} // namespace zok
