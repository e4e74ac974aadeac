#pragma once

#include "zok/view/pages/SlidingPage.h"

#include <vector>

namespace zok {

class BorderBtn;
class FormInput;

/// A form that is sent to the content server. It is locked while it sends, and usable again if that fails.
///
/// The answer counts even when the user has left meanwhile: `onAMFData` runs and its message shows,
/// but nobody is taken anywhere.
class SendingForm : public SlidingPage {
public:
    void onShowAnim() override;

protected:
    void hideAndDestroy() override;

    /// Centred, and as wide as that share of the stage.
    void addSendButton(std::string_view label, double widthShare, double y);

    /// Marks everything that is wrong, and tells whether the form may be sent.
    [[nodiscard]] virtual bool validate();
    virtual void sendForm();
    /// Makes the form's call, by way of `call`.
    virtual void sendViaAMF() = 0;
    /// Ends in `succeed` or `fail`.
    virtual void onAMFData(const amf::Value& result) = 0;
    virtual void closeMe();
    virtual void addListeners();
    virtual void clearListeners();
    [[nodiscard]] virtual std::string_view sendErrorMessage() const { return "FORM_SEND_ERROR"; }

    void call(std::string_view method, amf::Array arguments);
    /// The form stays locked, and `closeMe` follows after `closeDelay` seconds.
    void succeed(std::string_view message, int seconds, double closeDelay);
    void fail(std::string_view message);

    /// The texts of the inputs, from the top.
    [[nodiscard]] amf::Array texts() const;

    std::vector<std::shared_ptr<FormInput>> _items;
    std::shared_ptr<BorderBtn> _btn;

private:
    void onSendTap();
    void setEditable(bool editable);

    std::string _idleLabel;
};

} // namespace zok
