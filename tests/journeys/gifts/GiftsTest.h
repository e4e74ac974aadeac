#pragma once

#include "amf/Encoder.h"
#include "base/Text.h"
#include "support/app/AppRun.h"
#include "zok/utils/data/AppData.h"
#include "zok/view/Design.h"

#include <map>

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

    /// What the app has written to the documents folder for the user, beside its own store.
    std::map<std::string, std::string> savedFiles() {
        auto files = platform.files.documents;
        std::erase_if(files,
                      [](const auto& file) { return file.first.starts_with(zok::AppModel::LOCAL_STORAGE); });
        return files;
    }

    /// A tap on the download arrow of a selected ringtone.
    void tapRightEnd(std::string_view name) {
        const auto title = user.findText(name);
        ASSERT_TRUE(title);
        user.tapAt({0.85 * zok::stageWidth(), title->stageBounds().center().y});
    }

    /// Selects a ringtone and taps its download arrow.
    void take(std::string_view name) {
        user.tap(name);
        tapRightEnd(name);
    }

    /// A whole MP3 file: a small tag, then silent frames of MPEG 1 layer III at 32 kbit/s and 32 kHz.
    [[nodiscard]] static std::string mp3Bytes(int frames = 3) {
        constexpr std::size_t FRAME_LENGTH = 144;
        std::string mp3("ID3\x04\0\0\0\0\0\x02\0\0", 12);
        for (int frame = 0; frame < frames; ++frame)
            mp3 += std::string("\xFF\xFB\x18\xC4", 4) + std::string(FRAME_LENGTH - 4, '\0');
        return mp3;
    }

    /// As the next start would read it.
    [[nodiscard]] static bool hasBonus() { return zok::AppData().hasBonus; }
};

} // namespace test
