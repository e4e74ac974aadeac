/*
 * Drives the app through its user: opening, tapping and going back each end in a settle, so a test
 * sees a page at rest. Each launch builds the application anew on the same fake platform, which
 * keeps its files and records.
 */
#include "support/app/AppRun.h"

#include "amf/Encoder.h"
#include "base/Text.h"
#include "display/Image.h"

#include <algorithm>

namespace test {

void AppRun::start() {
    launch();
    ASSERT_TRUE(user.waitUntil([] { return !page().empty() && page() != "/Preloader"; })) << "no first page";
    user.settle();
}

void AppRun::startAtHome() {
    // An existing record is kept, so a restart goes on with what was stored before.
    platform.localStore.records.try_emplace("prefs_live", amf::encodeValue(amf::Object{{"welcome", true}}));
    start();
}

void AppRun::launch() {
    // `emplace` destroys a running app before it builds the next, so the two never share the
    // platform.
    _app.emplace(zok::Settings{.server = FakeServer::ROOT});
}

void AppRun::open(std::string_view address) {
    zok::openPage(address);
    user.settle();
}

void AppRun::tapAndSettle(std::string_view text) {
    user.tap(text);
    user.settle();
}

void AppRun::goBack() {
    user.pressBack();
    user.settle();
}

std::string AppRun::overPage() {
    const std::string url = zok::Model::getViewState(zok::OVER_LAYER).urlAt(0);
    return url == "blanko" ? "" : url;
}

std::ptrdiff_t AppRun::ownDrawCalls() const {
    const auto isDownloaded = [](const auto& image) {
        return test::Driver::isOnScreen(*image) && base::contains(image->texture().name, "/files/");
    };
    // With 5 batches and 2 downloaded pictures on screen the result is 3. A frame must have been
    // presented before, as `presented` starts out null.
    return std::ssize(platform.window.presented->batches) -
           std::ranges::count_if(user.findAll<display::Image>(), isDownloaded);
}

bool AppRun::seesMessage(std::string_view key) const {
    return overPage() == "FormPopup" && user.sees(zok::Model::getWord(key));
}

void AppRun::addPages(std::string_view pages) {
    const std::string path = "xml/structure.xml";
    const std::string registry = platform.files.readNow(platform::File::application(path)).value();
    platform.files.setApplicationFile(
        path,
        base::replaceAll(registry, "</structure>", base::concat("<pages>", pages, "</pages></structure>")));
}

} // namespace test
