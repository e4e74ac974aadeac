#pragma once

#include "zok/model/AppModel.h"
#include "zok/model/Navigation.h"

#include <QEventLoop>
#include <QTimer>

#include <string>
#include <vector>

namespace tools {

/// Lets the app's event loop run for that long.
inline void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

/// The address of every page of both registries, once the app has started.
/// A section opens one of its items by itself.
[[nodiscard]] inline std::vector<std::string> everyPage() {
    std::vector<std::string> addresses;
    for (const auto& entry : zok::Model::getStructureData(zok::MAIN_LAYER)->asArray()) {
        if (!entry->className.starts_with("Blank") && entry->url != "Preloader")
            addresses.push_back(entry->url + (entry->className == "WallpaperPage" ? "?id=0" : ""));
    }
    const auto fish = zok::AppModel::moduleDatas()["fishes"].child("category").child("item");
    addresses.push_back("EkoZakupyRyby?item=" + fish.child("url").text());
    for (const auto& entry : zok::Model::getStructureData(zok::OVER_LAYER)->asArray()) {
        if (!entry->className.starts_with("Blank"))
            addresses.push_back("o#" + entry->url +
                                (entry->url == "FormPopup" ? "?str=FORM_SEND_ERROR&delay=9" : ""));
    }
    return addresses;
}

} // namespace tools
