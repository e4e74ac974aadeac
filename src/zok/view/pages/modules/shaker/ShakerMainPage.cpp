/*
 * Decides which tip a section leads to. Creation compares the stored record with the current
 * weekday, then loads the module or uses the children at hand. After that the stored tip is
 * reopened, or a new one is picked and, under `rPorada`, stored.
 */
#include "zok/view/pages/modules/shaker/ShakerMainPage.h"

#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "zok/utils/data/AppData.h"
#include "zok/view/pages/modules/shaker/ShakerData.h"
#include "zok/view/ui/bottom/Bottom.h"

namespace zok {

void ShakerMainPage::init() {
    const AppData& record = *AppModel::appData();
    const std::string storedType = record.rPoradaType.value_or("");
    const bool hasStoredTip =
        data()->flag("rPorada") && !storedType.empty() && !record.rPoradaItem.value_or("").empty();
    _reopen = hasStoredTip && record.rPoradaDate == platform::clock().weekday();

    // A stored tip from another day forces a reload, even when the children are there.
    const bool fresh = AppModel::alwaysRefreshData() || data()->flag("fresh") || (hasStoredTip && !_reopen);
    if (fresh || data()->childrens.isEmpty()) {
        const auto asked = mainParameters().get("type");
        const std::string type = quillaby::StringUtils::stringToBoolean(asked) ? asked.value() : "";
        // Reopening asks for the type that the stored tip came with, so that `hasTip` can find it
        // among the children.
        loadModule(std::make_unique<ShakerData>(data(), _reopen ? storedType : type), 0.5);
    } else {
        initSubPage();
    }
    slideIn();
}

void ShakerMainPage::initSubPage() {
    // When the chain no longer starts at this section, opening a tip would pull the user back.
    if (mainChain().urlAt(0) != data()->url)
        return;
    if (data()->childrens.isEmpty())
        return reportNoContent();
    // A tip that has left its module since the morning would lead to the home page all day.
    if (const auto stored = AppModel::appData()->rPoradaItem; _reopen && stored && hasTip(*stored))
        return openPage(stored);
    // The address already leads to a subpage. The stored tip is tried before this and so wins over
    // it.
    if (mainChain().size() > 1)
        return;

    if (const auto address = pickTip()) {
        if (data()->flag("rPorada"))
            storeTipOfTheDay(*address);
        openPage(address);
    }
}

void ShakerMainPage::hideAndDestroy() {
    AppModel::setAplaPrc(0);
    SectionPage::hideAndDestroy();
}

bool ShakerMainPage::hasTip(std::string_view address) const {
    // The query is cut first, since its back address may hold slashes: `tips/12?back=a/b` is
    // looked up as `12`.
    return data()->childrens.find(base::afterLast(base::beforeFirst(address, "?"), "/")) != nullptr;
}

std::optional<std::string> ShakerMainPage::pickTip() const {
    if (const auto item = addressedItem(); item && !data()->childrens.isEmpty())
        return data()->url + "/" + *item + backQuery();
    return Bottom::getRandomSubPage();
}

// `init` reopens a tip only if type, address and weekday are all there, so they are saved
// together.
void ShakerMainPage::storeTipOfTheDay(const std::string& address) const {
    AppData& record = *AppModel::appData();
    record.rPoradaDate = platform::clock().weekday();
    record.rPoradaType = data()->text("lastModuleType");
    record.rPoradaItem = address;
    record.save();
}

} // namespace zok
