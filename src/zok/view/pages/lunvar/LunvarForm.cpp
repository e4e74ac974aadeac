/*
 * Lays out and sends the form for joining the campaign. The inputs start with what is known of the
 * user, and each block returns where it ended, so that the next can be placed below it. On
 * sending, `validate` checks the inputs and the consents, `sendViaAMF` passes the texts on, and
 * `onAMFData` ends in an error or in thanks. The order in `fieldsFor` is also the order of the
 * call's arguments, so the two must change together.
 */
#include "zok/view/pages/lunvar/LunvarForm.h"

#include "base/Text.h"
#include "zok/utils/data/AppData.h"
#include "zok/view/ui/btns/BorderBtn.h"
#include "zok/view/ui/input/ConsentRow.h"
#include "zok/view/ui/input/FormInput.h"

#include <algorithm>
#include <limits>

namespace zok {
namespace {

using platform::SoftKeyboard;

constexpr double WIDTH_SHARE = 0.8;
constexpr double GAP = 30;

struct Field {
    std::string prompt;
    SoftKeyboard keyboard;
    std::string text;
};

std::vector<Field> fieldsFor(const AppData& user) {
    std::vector<std::string> names = base::split(user.user_contact.value_or(""), ' ');
    // Exactly two names are read below: a contact of one word gets an empty second name, and words
    // after the second are dropped.
    names.resize(2);
    return {{"imię", SoftKeyboard::Contact, names[0]},
            {"nazwisko", SoftKeyboard::Contact, names[1]},
            {"*e-mail", SoftKeyboard::Email, user.user_email.value_or("")},
            {"miejscowość", SoftKeyboard::Default, ""},
            {"telefon", SoftKeyboard::Number, user.user_number.value_or("")}};
}

} // namespace

void LunvarForm::onShowAnim() {
    SendingForm::onShowAnim();
    AppModel::fakeEvent();
}

void LunvarForm::init() {
    const double inputsEnd = addInputs(2 * headerHeight());
    const double consentsEnd = addConsents(inputsEnd);
    addSendButton("DOŁĄCZ TERAZ", WIDTH_SHARE, consentsEnd + units(GAP + 40));
    // On a narrow screen the consents take more lines, which must not push the button off it.
    _btn->setY(std::min(_btn->y(), whole(stageHeight() - units(20) - _btn->height())));
    slideIn();
}

bool LunvarForm::validate() {
    bool valid = SendingForm::validate();
    // `&=` does not short-circuit, so each consent is checked, and can mark itself, even after
    // something else has failed.
    for (const auto& consent : _consents)
        valid &= consent->validate();
    return valid;
}

void LunvarForm::sendViaAMF() {
    amf::Array arguments = texts();
    arguments.emplace_back(1);
    call("joinForLunvar", std::move(arguments));
}

void LunvarForm::onAMFData(const amf::Value& result) {
    constexpr int THANKS_SECONDS = 2;
    constexpr double CLOSE_DELAY = 1.8;
    const auto outcome = result["save"].text();
    // Whatever is not "ok" counts as a failure, a missing field included; only "email" has a
    // message of its own.
    if (outcome != "ok")
        return fail(outcome == "email" ? "FORM_EMAIL_ERROR" : sendErrorMessage());

    // 0 stands for a count that is not known yet, and must not become a count of one.
    std::int32_t& people = AppModel::inChallengeNow();
    // `people` refers to the shared count, so a `ChallengeBar` built later includes this user. At
    // the largest 32-bit value the count stays put, as signed overflow is undefined.
    if (people != 0 && people < std::numeric_limits<std::int32_t>::max())
        ++people;
    succeed("SEND_FORM_SUCCESS", THANKS_SECONDS, CLOSE_DELAY);
}

// The result already includes the gap below the last input, so `addConsents` adds none before its
// first row.
double LunvarForm::addInputs(double y) {
    for (const Field& field : fieldsFor(*AppModel::appData())) {
        const auto input = add<FormInput>(FormInput::Options{.width = WIDTH_SHARE * stageWidth(),
                                                             .prompt = field.text.empty() ? field.prompt : "",
                                                             .text = field.text,
                                                             .keyboard = field.keyboard});
        centerAcross(*input);
        input->setY(whole(y));
        _items.push_back(input);
        y = input->bottom() + units(GAP);
    }
    return y;
}

double LunvarForm::addConsents(double y) {
    // `addInputs` must have run, since the left edge is that of the first input. On a stage 1000
    // wide the inputs run from 100 to 900, and the width here is 700, so the note ends at 800.
    const double left = _items.front()->x();
    const double width = WIDTH_SHARE * stageWidth() - left;
    _consents = {add<ConsentRow>(word("check_0"), width,
                                 ConsentRow::Help{.text = word("popup_0"), .seconds = 4, .fontSize = 42}),
                 add<ConsentRow>(word("check_1"), width,
                                 ConsentRow::Help{.text = word("popup_1"), .seconds = 6, .fontSize = 36})};
    _consents[0]->setPosition(left, whole(y));
    // Half a gap: the help buttons, being taller than the captions, make up the rest.
    _consents[1]->setPosition(left, whole(_consents[0]->bottom() + units(GAP) / 2));

    const auto note = paragraph(width, bindShortWords(word("fieldsReq")), ConsentRow::format());
    note->setPosition(left, _consents[1]->bottom());
    addChild(note);
    return note->bottom();
}

} // namespace zok
