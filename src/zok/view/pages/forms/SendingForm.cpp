/*
 * Carries a form from the tap on its button to the server's answer. onSendTap validates, sendForm
 * locks the fields and lets the subclass make its call, and the answer ends in succeed, which
 * closes the form after a delay, or in fail, which unlocks it for another try. Locking goes
 * through the virtual addListeners and clearListeners, so a subclass can switch its own buttons as
 * well.
 */
#include "zok/view/pages/forms/SendingForm.h"

#include "zok/model/Remote.h"
#include "zok/view/ui/btns/BorderBtn.h"
#include "zok/view/ui/input/FormInput.h"

namespace zok {
namespace {

constexpr double BACKGROUND_DARKENING = 0.3;
constexpr int ERROR_SECONDS = 3;

} // namespace

void SendingForm::onShowAnim() {
    AppModel::setAplaPrc(BACKGROUND_DARKENING);
}

void SendingForm::hideAndDestroy() {
    AppModel::setAplaPrc(0);
    setEditable(false);
    SlidingPage::hideAndDestroy();
}

void SendingForm::addSendButton(std::string_view label, double widthShare, double y) {
    _btn = add<BorderBtn>(DataObject{{"caption", label}, {"prc", base::numberToText(widthShare)}});
    _idleLabel = _btn->label();
    centerAcross(*_btn);
    _btn->setY(whole(y));
    _btn->addEventListener(Event::TRIGGERED, {this, &SendingForm::onSendTap});
}

bool SendingForm::validate() {
    bool valid = true;
    // There is no early exit, so each field validates itself even after another has failed.
    for (const auto& input : _items)
        valid &= input->validate();
    return valid;
}

void SendingForm::sendForm() {
    // Locked before the call goes out, so that a second tap does not send the form twice.
    setEditable(false);
    _btn->setLabel("wysyłam…");
    sendViaAMF();
}

void SendingForm::closeMe() {
    // Left open, the message is all that the back action would close.
    closeOver();
    AppModel::appBackClick();
}

void SendingForm::addListeners() {
    _btn->setEnabled(true);
}

void SendingForm::clearListeners() {
    _btn->setEnabled(false);
}

void SendingForm::call(std::string_view method, amf::Array arguments) {
    // The call holds the form, whose own callbacks end when the user leaves it.
    const auto form = std::static_pointer_cast<SendingForm>(shared_from_this());
    // AppModel's owner lets the answer arrive after the user has left, which is why succeed and
    // fail check active before touching the form but show their message either way.
    callServer(method, std::move(arguments),
               {AppModel::owner(), [form](const amf::Value& result) { form->onAMFData(result); }},
               {AppModel::owner(), [form] { form->fail(form->sendErrorMessage()); }});
}

void SendingForm::succeed(std::string_view message, int seconds, double closeDelay) {
    if (active()) {
        // Only the label returns; the fields and the button stay locked until the form closes.
        _btn->setLabel(_idleLabel);
        juggler().delayCall(closeDelay, {whileShown(), [this] { closeMe(); }});
    }
    showMessage(message, seconds);
}

void SendingForm::fail(std::string_view message) {
    if (active()) {
        _btn->setLabel(_idleLabel);
        setEditable(true);
    }
    showMessage(message, ERROR_SECONDS);
}

amf::Array SendingForm::texts() const {
    amf::Array texts;
    for (const auto& input : _items)
        texts.emplace_back(input->text());
    return texts;
}

void SendingForm::onSendTap() {
    if (validate())
        sendForm();
    else
        showMessage("FORM_VALIDATE_FALSE");
}

void SendingForm::setEditable(bool editable) {
    for (const auto& input : _items)
        input->setEditable(editable);
    editable ? addListeners() : clearListeners();
}

} // namespace zok
