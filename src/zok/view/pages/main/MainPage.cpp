/*
 * Lays out the home page from its entry: buttons piled up from a split line, and below it a module
 * picked by name or by date. `init` builds all of this before the slide. `onShowAnim` then shows a
 * message if the parameters carry one, and sends the contact data when the record calls for it.
 */
#include "zok/view/pages/main/MainPage.h"

#include "base/Log.h"
#include "platform/Platform.h"
#include "quillaby/utils/Library.h"
#include "zok/model/Remote.h"
#include "zok/utils/data/AppData.h"
#include "zok/view/pages/main/ButtonStack.h"
#include "zok/view/ui/btns/Buttons.h"
#include "zok/view/ui/modules/HomeModule.h"

namespace zok {
namespace {

// Shares of the stage's height.
constexpr double SPLIT = 0.52;
constexpr double SPLIT_WITH_BONUS = 0.6;
constexpr double BAR_BELOW_SPLIT = 0.04;
constexpr double MODULE_BELOW_SPLIT = 0.09;

constexpr int MESSAGE_SECONDS = 4;

void sendContactData() {
    AppData& record = *AppModel::appData();
    if (record.welcome && !record.savePersonAgain)
        return;
    // The flags are saved before the call goes out, so if the page is shown again before the
    // answer, it does not send a second time.
    record.welcome = true;
    record.savePersonAgain = false;
    record.save();
    callServer("savePerson", {record.user_contact, record.user_email, record.user_number, record.pushToken},
               {AppModel::owner(), [] { base::log("savePerson: answered"); }});
}

} // namespace

void MainPage::init() {
    const bool hasBonus = AppModel::appData()->hasBonus && data()->flag("bonusBtn");
    const auto buttons = add<ButtonStack>();
    // Pushed first, the bonus button ends up lowest, next to the module.
    if (hasBonus)
        buttons->push(data()->xml("bonusBtn"));
    buttons->pushButtonsOf(data());

    const double gap = units(ButtonStack::GAP);
    if (data()->flag("module")) {
        const double split = hasBonus ? SPLIT_WITH_BONUS : SPLIT;
        // The pile's origin is its lower edge, so the lowest button ends one gap above the split.
        buttons->setY(whole(split * stageHeight() - gap));
        addModule(chooseModule(), split);
    } else {
        // Without a module the pile is centred between the header and the stage's bottom, less one
        // gap. With a header of 100, a stage of 1100 and a pile of 300, the origin is at 750
        // before the gap, and the pile spans 450 to 750 around the middle, 600.
        buttons->setY(whole((headerHeight() + stageHeight() + buttons->height()) / 2 - gap));
    }
    slideIn();
}

void MainPage::onShowAnim() {
    if (const auto message = mainParameters().get("showmessage"))
        showMessage(*message, MESSAGE_SECONDS);
    sendContactData();
}

void MainPage::hideAndDestroy() {
    // Null unless `chooseModule` picked the appeal.
    if (_onePercent)
        _onePercent->dispose();
    SlidingPage::hideAndDestroy();
}

// A name other than `timeDetect` is taken as it stands. For `timeDetect` the first candidate whose
// date is still ahead wins: the appeal, then the tax return. The help module has no date and takes
// over when both have passed.
MainPage::ModuleChoice MainPage::chooseModule() {
    const auto dataOf = [this](std::string_view key) {
        return quillaby::Utils::attributesAndNodes2Obj(data()->xml(key));
    };
    const std::string name = data()->text("module").value_or("");
    if (name != "timeDetect")
        return {name, dataOf("moduleData")};

    if (const DataObject appeal = dataOf("PeopleCounterModuleData");
        platform::clock().isBefore(dateOf(appeal))) {
        addOnePercentButton();
        return {"PeopleCounter", appeal};
    }
    if (const DataObject taxReturn = dataOf("pitModuleData"); platform::clock().isBefore(dateOf(taxReturn)))
        return {"PitDaysCounter", taxReturn};
    return {"HelpMainModule", dataOf("helpModuleData")};
}

void MainPage::addModule(const ModuleChoice& choice, double split) {
    // The name may come straight from the entry, so the library may not know it. The page then
    // keeps its buttons and gets neither the bar nor a module.
    const auto moduleClass = quillaby::Library::getClass(choice.className);
    if (!moduleClass) {
        base::warn("There is no home module named ", choice.className);
        return;
    }
    addCentered(*this, std::make_shared<Quad>(unitsX(70), 4), (split + BAR_BELOW_SPLIT) * stageHeight());

    const auto module = moduleClass(choice.data);
    module->setY(whole((split + MODULE_BELOW_SPLIT) * stageHeight()));
    addChild(module);
}

void MainPage::addOnePercentButton() {
    _onePercent =
        pictureButton("Prc1", {this, [this] { openPage(data()->text("onePercent"), Anim::FROM_TOP); }});
    addChild(_onePercent);
    centerAcross(*_onePercent);
    // Waits just above the page's top edge until the tween lets it drop in.
    _onePercent->setY(-_onePercent->height());
    juggler().tween(*_onePercent, 0.5, {.y = 0, .delay = 0.8, .easing = Easing::EaseOut});
}

} // namespace zok
