/*
 * Builds the search band and takes it from locked to ready. A delayed preload asks for the search
 * data, and its completion makes the field editable and enables the icon. From then on Enter and
 * the icon lead to the same step, which compares the text with two command words and sends
 * anything else on as a query.
 */
#include "zok/view/pages/over/search/SearchView.h"

#include "base/Text.h"
#include "controls/TextInput.h"
#include "zok/model/VersionData.h"
#include "zok/utils/data/AppData.h"
#include "zok/view/ui/btns/Buttons.h"

namespace zok {
namespace {

using controls::TextInput;

constexpr std::string_view PROMPT = "Szukaj w aplikacji…";
// Compared with the whole text and in this exact case, so a longer text that contains the word is
// still a query.
constexpr std::string_view REFRESH_COMMAND = "trelkos";
constexpr std::string_view WELCOME_COMMAND = "pludo";

/// Lets the menu slide in first.
constexpr double PRELOAD_DELAY = 0.6;
/// How long a command's answer can be read.
constexpr double COMMAND_DELAY = 0.6;

} // namespace

std::string SearchView::text() const {
    return _input->text();
}

void SearchView::setText(std::string_view text) {
    _input->setText(std::string(text));
}

void SearchView::build() {
    const double width = 0.9 * stageWidth();
    const double height = whole(units(96));
    const double margin = whole(units(16));
    add<Quad>(width, height, AppModel::COLOR_BTNS);
    centerAcross(*this);

    _icon =
        button({.width = height, .height = height, .icon = picture("searchico")}, {this, &SearchView::start});
    _icon->setX(width - height);
    _icon->setAlpha(0.4);
    _icon->setEnabled(false);
    addChild(_icon);

    // The icon is a square at the right end, and the input fills the space before it. With a stage
    // 640 wide and units(1) = 1, the band is 576 wide, the icon starts at 480, and the input runs
    // from 16 to 480 with a height of 96 - 32 = 64.
    _input = add<TextInput>(
        controls::TextInputOptions{.width = _icon->x() - margin,
                                   .height = height - 2 * margin,
                                   .background = tiled("searchInputBg"),
                                   .padding = {.right = margin, .left = margin},
                                   .format = {"Helvetica", units(34), AppModel::COLOR_BROWN, HAlign::Left},
                                   .maxChars = 30,
                                   .editable = false});
    _input->setPosition(margin, margin);
    _input->addEventListener(TextInput::FOCUS_IN, {this, &SearchView::onFocusIn});
    _input->addEventListener(TextInput::FOCUS_OUT, {this, &SearchView::onFocusOut});

    juggler().delayCall(PRELOAD_DELAY, {this, &SearchView::preload});
}

void SearchView::preload() {
    setText("…");
    // Listens before it loads, so that a completion reported during the call isn't missed.
    AppModel::versionData()->addEventListener(VersionData::SEARCH_DATA_COMPLETE,
                                              {this, &SearchView::onReady});
    AppModel::versionData()->loadSearchXmls();
}

void SearchView::onReady() {
    // The version data can be loaded again. Were the listener kept, a later completion would write
    // the prompt over what the user has typed.
    AppModel::versionData()->removeEventListener(VersionData::SEARCH_DATA_COMPLETE, this);
    setText(PROMPT);
    _input->setEditable(true);
    _input->addEventListener(TextInput::ENTER, {this, &SearchView::start});
    _icon->setAlpha(1);
    _icon->setEnabled(true);
}

void SearchView::onFocusIn() {
    // Just the prompt is cleared; an earlier query stays in the field and can be edited.
    if (text() == PROMPT)
        setText("");
    _input->setBackground(tiled("searchInputBgHover"));
}

void SearchView::onFocusOut() {
    _input->setBackground(tiled("searchInputBg"));
}

void SearchView::start() {
    if (text() == REFRESH_COMMAND)
        alwaysRefresh();
    else if (text() == WELCOME_COMMAND)
        repeatWelcome();
    else
        dispatchEvent(GOTO_SEARCH, text());
}

void SearchView::alwaysRefresh() {
    AppModel::alwaysRefreshData() = true;
    setText(base::concat("witaj ", REFRESH_COMMAND, " :)"));
    juggler().delayCall(COMMAND_DELAY, {this, [] { openOver(""); }});
}

void SearchView::repeatWelcome() {
    setText("ok");
    // The flag is saved as well, so until it is set again, a start without a waiting redirect also
    // opens the welcome address.
    AppModel::appData()->welcome = false;
    AppModel::appData()->save();
    juggler().delayCall(COMMAND_DELAY, {AppModel::owner(), [] { openPage("Welcome_0"); }});
}

} // namespace zok
