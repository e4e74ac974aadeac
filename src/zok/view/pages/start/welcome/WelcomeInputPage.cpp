/*
 * Builds an input step and guards the way on from it. The subclass lays out the field and the
 * consent, and the go button then checks both, stores the text and opens the next step. A subclass
 * must call makeInput while it arranges the page, because the check uses the field without testing
 * for null.
 */
#include "zok/view/pages/start/welcome/WelcomeInputPage.h"

#include "zok/utils/data/AppData.h"
#include "zok/view/ui/input/ConsentRow.h"
#include "zok/view/ui/input/FormInput.h"

namespace zok {
namespace {

using platform::SoftKeyboard;

constexpr std::size_t MIN_LENGTH = 3;

// A type that isn't listed, the empty one included, gets the default keyboard.
SoftKeyboard keyboardOf(std::string_view type) {
    if (type == "contact")
        return SoftKeyboard::Contact;
    if (type == "email")
        return SoftKeyboard::Email;
    return type == "number" ? SoftKeyboard::Number : SoftKeyboard::Default;
}

} // namespace

void WelcomeInputPage::init() {
    arrange();
    const auto skip = addSkipButton();
    // Stands 20 units above the upper edge of the skip button, which therefore has to be placed
    // first.
    const auto go = addSmallButton("goBtn", skip->y() - units(20));
    go->addEventListener(Event::TRIGGERED, {this, &WelcomeInputPage::onGo});
    slideIn();
}

std::shared_ptr<FormInput> WelcomeInputPage::makeInput(double width) {
    // Starts with the text stored under the same type, so a user who returns to the step finds the
    // earlier answer.
    _input = std::make_shared<FormInput>(
        FormInput::Options{.width = width,
                           .fontSize = 30,
                           .prompt = data()->xml("inputRect").attribute("inputTxt").value_or(""),
                           .text = AppModel::appData()->userInput(keyboardType()).value_or(""),
                           .keyboard = keyboardOf(keyboardType())});
    return _input;
}

std::shared_ptr<ConsentRow> WelcomeInputPage::makeConsent(double width, int helpSeconds) {
    // Without the flag `_consent` stays null, and onGo takes that as consent given.
    if (data()->flag("checkBox")) {
        const std::string help = Model::getWord(data()->xml("checkBox").attribute("popupTxt"));
        _consent = std::make_shared<ConsentRow>(Model::getWord(data()->text("checkBox")), width,
                                                ConsentRow::Help{.text = help, .seconds = helpSeconds});
    }
    return _consent;
}

void WelcomeInputPage::openNextStep() {
    // The address comes from the skip button's element, so going on and skipping share one target
    // in the entry.
    openPage(buttonData("skipBtn").get("url"));
}

void WelcomeInputPage::onGo() {
    // Both checks run before either result is used. Joined in one condition, a refused consent
    // would keep the input from being validated.
    const bool consented = !_consent || _consent->validate();
    const bool filledIn = _input->validate(MIN_LENGTH);
    if (!consented || !filledIn)
        return showMessage("FORM_VALIDATE_FALSE");
    AppModel::appData()->setUserInput(keyboardType(), _input->text());
    openNextStep();
}

std::string WelcomeInputPage::keyboardType() const {
    return data()->xml("inputRect").attribute("keyboardType").value_or("");
}

} // namespace zok
