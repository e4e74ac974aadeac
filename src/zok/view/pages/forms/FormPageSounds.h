#pragma once

#include "zok/view/pages/forms/FormPage.h"

namespace zok {

/// Sends a ringtone by e-mail, which uses up the gift for a donation.
class FormPageSounds final : public FormPage {
protected:
    void onAMFData(const amf::Value& result) override;
    void closeMe() override { openPage(HOME_PAGE); }
    [[nodiscard]] std::string_view sendErrorMessage() const override { return "SEND_RINGTONE_ERROR"; }
};

} // namespace zok
