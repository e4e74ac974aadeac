#pragma once

#include "zok/view/pages/forms/SendingForm.h"

namespace zok {

class ConsentRow;

/// The form with which the user joins the campaign.
class LunvarForm final : public SendingForm {
public:
    void onShowAnim() override;

protected:
    void init() override;
    [[nodiscard]] bool validate() override;
    void sendViaAMF() override;
    void onAMFData(const amf::Value& result) override;

private:
    // Each adds its part from `y` downward, and answers where it ends.
    double addInputs(double y);
    double addConsents(double y);

    [[nodiscard]] std::string word(std::string_view key) const { return Model::getWord(data()->text(key)); }

    std::vector<std::shared_ptr<ConsentRow>> _consents;
};

} // namespace zok
