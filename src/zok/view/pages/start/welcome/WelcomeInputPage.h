#pragma once

#include "zok/view/pages/start/welcome/WelcomePage.h"

namespace zok {

class ConsentRow;
class FormInput;

/// A welcome step that asks for one piece of contact data, and keeps it in the user record if it is valid.
class WelcomeInputPage : public WelcomePage {
protected:
    void init() override;

    /// Lays out the headline and what the two functions below make.
    virtual void arrange() = 0;
    std::shared_ptr<FormInput> makeInput(double width);
    /// Null for a step that needs no consent.
    std::shared_ptr<ConsentRow> makeConsent(double width, int helpSeconds);

    virtual void openNextStep();

private:
    void onGo();
    /// It also names the field of the user record.
    [[nodiscard]] std::string keyboardType() const;

    std::shared_ptr<FormInput> _input;
    std::shared_ptr<ConsentRow> _consent;
};

} // namespace zok
