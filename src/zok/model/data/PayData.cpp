#include "zok/model/data/PayData.h"

#include "base/Text.h"
#include "base/Url.h"
#include "zok/model/AppModel.h"

namespace zok {

PayData::PayData()
    : domain(base::beforeFirst(base::afterFirst(AppModel::SERWER(), "://"), "/")),
      payUrl(AppModel::serverAddress("/pl/transferuj")) {}

std::string PayData::getURL() const {
    return base::concat(payUrl, "?amount=", base::percentEncode(base::numberToText(amount)),
                        "&description=", base::percentEncode(comment.empty() ? "zok" : comment),
                        "&language=", language);
}

} // namespace zok
