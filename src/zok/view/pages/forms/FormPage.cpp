/*
 * Runs a form with a column of e-mail fields that can grow and shrink before it is sent. A plus
 * tap or a removal leads to a delayed step, and layOutRows moves rows, send button and plus button
 * to places computed from the number of fields. _items and _minusButtons have to stay in step,
 * with the first field having no minus button. The inherited sending code locks the fields and
 * calls back into sendViaAMF, and onAMFData takes the answer.
 */
#include "zok/view/pages/forms/FormPage.h"

#include "base/Text.h"
#include "zok/utils/data/AppData.h"
#include "zok/view/ui/btns/BorderBtn.h"
#include "zok/view/ui/btns/Buttons.h"
#include "zok/view/ui/input/FormInput.h"

#include <algorithm>

namespace zok {
namespace {

constexpr double ROW_HEIGHT = 100;
constexpr double ROW_GAP = 30;

double rowWidth() {
    return whole(AppModel::hPrc * stageWidth());
}

double rowLeft() {
    return whole((stageWidth() - rowWidth()) / 2);
}

// Rows are 130 design units apart, the height of 100 plus the gap of 30. The index one past the
// last row is where the send button goes.
double rowTop(std::size_t index) {
    return whole(2 * headerHeight() + static_cast<double>(index) * units(ROW_HEIGHT + ROW_GAP));
}

/// Where a "+" or a "-" stands beside a row with that top.
Point beside(double top, const DisplayObject& button) {
    return {whole(rowLeft() + rowWidth() + units(10)),
            whole(top + (units(ROW_HEIGHT) - button.height()) / 2)};
}

} // namespace

void FormPage::init() {
    addInput(rowTop(0))->setX(rowLeft());
    addSendButton(base::toUpper(data()->text("btnCaption").value_or("")), AppModel::hPrc, rowTop(1));
    if (!data()->flag("singleMail")) {
        _plusButton = pictureButton("circlePlus", {this, &FormPage::onPlusTap}, "circlePlusHover");
        const Point place = beside(_btn->y(), *_plusButton);
        _plusButton->setPosition(place.x, place.y);
        addChild(_plusButton);
    }
    slideIn();
}

void FormPage::sendForm() {
    // A row that was asked for a moment ago must not turn up in a form that is being sent.
    _pendingStep.cancel();
    // The cancelled step may have been the layout that follows a removal, so the gap is closed
    // here instead.
    layOutRows();
    SendingForm::sendForm();
}

void FormPage::sendViaAMF() {
    amf::Array arguments;
    // All addresses travel as one list argument, and the id follows only when there is one.
    arguments.emplace_back(texts());
    if (const std::string id = mainParameters().getDefined("id").value_or(""); !id.empty())
        arguments.emplace_back(id);
    call(data()->xml("service").attribute("method").value_or(""), std::move(arguments));
}

void FormPage::onAMFData(const amf::Value& result) {
    if (result["success"].isTruthy())
        reportSent("SEND_EMAIL_SUCCESS");
    else
        fail(sendErrorMessage());
}

void FormPage::addListeners() {
    SendingForm::addListeners();
    setRowButtonsEnabled(true);
}

void FormPage::clearListeners() {
    SendingForm::clearListeners();
    setRowButtonsEnabled(false);
}

void FormPage::reportSent(std::string_view message) {
    constexpr int MESSAGE_SECONDS = 3;
    constexpr double CLOSE_DELAY = 2.5;
    succeed(message, MESSAGE_SECONDS, CLOSE_DELAY);
}

std::shared_ptr<FormInput> FormPage::addInput(double y) {
    const bool prefilled = data()->flag("insertUserEmail");
    const auto input = add<FormInput>(
        FormInput::Options{.width = rowWidth(),
                           .height = ROW_HEIGHT,
                           .fontSize = 24,
                           .promptSize = 36,
                           .prompt = "e-mail",
                           .text = prefilled ? AppModel::appData()->user_email.value_or("") : "",
                           .keyboard = platform::SoftKeyboard::Email});
    input->setY(y);
    return _items.emplace_back(input);
}

void FormPage::addRow() {
    // The new field starts at the send button's height, and layOutRows below moves the button down
    // to make room.
    FormInput& input = *addInput(_btn->y());
    input.setX(-stageWidth());
    juggler().tween(input, 0.4, {.x = rowLeft(), .delay = 0.2, .easing = Easing::EaseOut});

    const auto minus =
        pictureButton("circleMinus", {input, [this, &input] { removeRow(input); }}, "circleMinusHover");
    const Point place = beside(input.y(), *minus);
    minus->setPosition(-minus->width(), place.y);
    juggler().tween(*minus, 0.4, {.x = place.x, .delay = 0.2, .easing = Easing::EaseOut});
    addChild(_minusButtons.emplace_back(minus));

    layOutRows();
}

void FormPage::removeRow(const FormInput& input) {
    // The row stops counting at once: while it slides out, it is neither sent nor removed a second time.
    const auto item = std::ranges::find(_items, &input, &std::shared_ptr<FormInput>::get);
    // The first field has no minus button, so the field at index 2 owns button 1. Both entries are
    // erased together below to keep that offset.
    const auto button = _minusButtons.begin() + (item - _items.begin() - 1);
    slideAway(**item, 0.5, -stageWidth(), Easing::EaseOut);
    slideAway(**button, 0.4, 1.3 * stageWidth(), Easing::EaseOut);
    (*button)->setEnabled(false);
    _items.erase(item);
    _minusButtons.erase(button);
    scheduleStep(0.6, &FormPage::layOutRows);
}

void FormPage::onPlusTap() {
    if (anotherRowFits())
        scheduleStep(0.3, &FormPage::addRow);
}

void FormPage::layOutRows() {
    // Starts at 1 because the first row keeps its place and has no minus button to move.
    for (std::size_t row = 1; row < _items.size(); ++row) {
        DisplayObject& minus = *_minusButtons[row - 1];
        juggler().tween(*_items[row], 0.4, {.y = rowTop(row), .easing = Easing::EaseOut});
        juggler().tween(minus, 0.4, {.y = beside(rowTop(row), minus).y, .easing = Easing::EaseIn});
    }

    const double end = rowTop(_items.size());
    retween(*_btn, 0.6, {.y = end, .easing = Easing::EaseOut});
    if (_plusButton) {
        const Point place = beside(end, *_plusButton);
        const bool offered = anotherRowFits();
        const double offScreen = stageWidth() + 100;
        retween(*_plusButton, 0.6,
                {.x = offered ? place.x : offScreen,
                 .y = place.y,
                 .alpha = offered ? 1 : 0,
                 .easing = Easing::EaseInOut});
    }
}

bool FormPage::anotherRowFits() const {
    // Asks where the send button would stand after one more row. With a header of 100, a scale of
    // 1 and a stage of 1100, the limit is 900: four rows allow a fifth, which puts the button at
    // 850, but a sixth would put it at 980.
    return rowTop(_items.size() + 1) <= stageHeight() - rowTop(0);
}

void FormPage::scheduleStep(double seconds, void (FormPage::*step)()) {
    // Only the latest step survives. Two plus taps within 0.3 seconds add one row, and a plus tap
    // may replace a waiting layout because addRow ends with one.
    _pendingStep.cancel();
    juggler().delayCall(seconds, {_pendingStep, [this, step] { (this->*step)(); }});
}

void FormPage::setRowButtonsEnabled(bool enabled) {
    for (const auto& minus : _minusButtons)
        minus->setEnabled(enabled);
    if (_plusButton)
        _plusButton->setEnabled(enabled);
}

} // namespace zok
