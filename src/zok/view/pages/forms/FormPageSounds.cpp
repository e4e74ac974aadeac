/*
 * Spends the bonus only when the server has accepted the form; a falsy result or a false success
 * keeps it.
 */
#include "zok/view/pages/forms/FormPageSounds.h"

#include "zok/utils/data/AppData.h"

namespace zok {

void FormPageSounds::onAMFData(const amf::Value& result) {
    if (!result.isTruthy() || result["success"] == amf::Value(false))
        return fail(sendErrorMessage());
    AppModel::appData()->spendBonus();
    reportSent("SEND_RINGTONE_SUCCESS");
}

} // namespace zok
