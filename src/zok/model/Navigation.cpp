#include "zok/model/Navigation.h"

#include "base/Text.h"
#include "quillaby/framework/controller/AddressEvent.h"
#include "zok/model/AppModel.h"
#include "zok/view/Anim.h"

namespace zok {
namespace {

/// Nothing in an address is decoded, and "%" is ordinary text there. So a separator inside a message
/// travels as a private-use character, which no real text holds.
constexpr std::pair<std::string_view, std::string_view> ESCAPES[] = {
    {"?", "\uE03F"}, {"&", "\uE026"}, {"=", "\uE03D"}, {"#", "\uE023"}};

std::string messageAddress(std::string_view text) {
    std::string value(text);
    for (const auto& [separator, escape] : ESCAPES)
        value = base::replaceAll(value, separator, escape);
    return "FormPopup?str=" + value;
}

/// Makes whatever address follows it a change, so that the page of that address is built anew.
constexpr std::string_view BLANK_PAGE = "blank";

/// Whether the address names some upper levels of what the main layer shows, and nothing below them, as
/// "Section?item=b" does while "Section/a" is shown. Its deepest page would stay and lose the page below it:
/// a page reads its address when it is built, so it would not open what the new address asks for.
bool namesOnlyUpperLevelsShown(std::string_view address) {
    const std::vector<std::string> names = quillaby::AddressEvent{std::string(address)}.pathNames();
    const quillaby::Chain shown = mainChain();
    if (names.empty() || std::ssize(names) >= shown.size())
        return false;
    for (int level = 0; level < std::ssize(names); ++level) {
        if (names[level] != shown.urlAt(level))
            return false;
    }
    return true;
}

} // namespace

void openPage(OptionalText address) {
    if (address && namesOnlyUpperLevelsShown(*address))
        Model::getURL(BLANK_PAGE, MAIN_LAYER);
    Model::getURL(address, MAIN_LAYER);
}

void openPage(OptionalText address, OptionalText from) {
    if (from && !from->empty())
        AppModel::anim().setFrom(*from);
    openPage(address);
}

void openBeneathMenu(std::string_view address, double closeAfterSeconds) {
    AppModel::autoClosePopup() = false;
    openPage(BLANK_PAGE);
    openPage(address);
    AppModel::delayClosePopup(closeAfterSeconds);
}

void openOver(std::string_view address) {
    Model::getURL(address, OVER_LAYER);
}

void closeOver() {
    openOver("blanko");
}

bool overLayerShowsSomething() {
    const quillaby::Entry page = Model::getViewState(OVER_LAYER).first();
    return page && !page->className.empty() && page->name != "blankO";
}

void showMessage(std::string_view key, std::optional<int> seconds) {
    openOver(messageAddress(key) + (seconds ? base::concat("&delay=", *seconds) : ""));
}

void showHelp(std::string_view text, int seconds, int fontSize) {
    closeOver();
    openOver(base::concat(messageAddress(text), "&delay=", seconds, "&fontSize=", fontSize));
}

std::string unescapeMessage(std::string_view value) {
    std::string text(value);
    for (const auto& [separator, escape] : ESCAPES)
        text = base::replaceAll(text, escape, separator);
    return text;
}

} // namespace zok
