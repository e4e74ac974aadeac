#pragma once

#include "zok/view/pages/forms/SendingForm.h"

namespace controls {
class Button;
}

namespace zok {

/// Sends the tip or recipe named by the address's `id` to a column of e-mail addresses.
class FormPage : public SendingForm {
protected:
    void init() override;
    void sendForm() override;
    void sendViaAMF() override;
    void onAMFData(const amf::Value& result) override;
    void addListeners() override;
    void clearListeners() override;

    void reportSent(std::string_view message);

private:
    std::shared_ptr<FormInput> addInput(double y);
    void addRow();
    void removeRow(const FormInput& input);
    void onPlusTap();
    void layOutRows();
    [[nodiscard]] bool anotherRowFits() const;
    /// Takes the place of the step that is waiting, if any.
    void scheduleStep(double seconds, void (FormPage::*step)());
    void setRowButtonsEnabled(bool enabled);

    /// One for each of `_items` but the first.
    std::vector<std::shared_ptr<controls::Button>> _minusButtons;
    /// Null when the entry allows a single address only.
    std::shared_ptr<controls::Button> _plusButton;
    base::Scope _pendingStep{this};
};

} // namespace zok
