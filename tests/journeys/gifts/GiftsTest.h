#pragma once

#include "amf/Encoder.h"
#include "base/Text.h"
#include "support/app/AppRun.h"
#include "zok/utils/data/AppData.h"

namespace test {

/// The app of a donor whose gift is still to be taken.
class GiftsTest : public AppTest {
protected:
    explicit GiftsTest(const PlatformOptions& options = {}) : AppTest(options) {
        platform.localStore.records[zok::AppData::file] =
            amf::encodeValue(amf::Object{{"welcome", true}, {"hasBonus", true}});
    }

    void startAt(std::string_view address) {
        start();
        open(address);
    }

    void publish(const std::string& type, std::string_view items) {
        server.setModule(type, base::concat("<data lastUpdate='1798201000'>", items, "</data>"));
    }

    /// As the next start would read it.
    [[nodiscard]] static bool hasBonus() { return zok::AppData().hasBonus; }
};

} // namespace test
