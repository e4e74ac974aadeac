/*
 * Builds the payment page's address from the donation's amount, comment and language, on top of a
 * base address taken from the app's server setting.
 */
#include "zok/model/data/PayData.h"

#include "base/Text.h"
#include "base/Url.h"
#include "zok/model/AppModel.h"

namespace zok {
namespace {

std::string_view hostOf(std::string_view address) {
    const std::string_view rest = base::afterFirst(address, "://");
    return rest.substr(0, rest.find_first_of(":/"));
}

} // namespace

PayData::PayData() : domain(hostOf(AppModel::SERWER())), payUrl(AppModel::serverAddress("/pl/transferuj")) {}

std::string PayData::getURL() const {
    return base::concat(payUrl, "?amount=", base::percentEncode(base::numberToText(amount)),
                        "&description=", base::percentEncode(comment.empty() ? "zok" : comment),
                        "&language=", language);
}

} // namespace zok
