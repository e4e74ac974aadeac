#pragma once

#include "quillaby/framework/model/Model.h"

/// The app's ways of opening addresses on its two layers.
namespace zok {

using quillaby::Model;
using quillaby::OptionalText;

inline constexpr std::string_view MAIN_LAYER = "s";
/// The menu, the popups and the legend.
inline constexpr std::string_view OVER_LAYER = "o";
/// The event of `Model` for every change of that layer.
inline constexpr std::string_view OVER_VIEW_CHANGED = "O_VIEW_CHANGED";
inline constexpr std::string_view HOME_PAGE = "MainPage";

[[nodiscard]] inline quillaby::Chain mainChain() {
    return Model::getViewState(MAIN_LAYER);
}
[[nodiscard]] inline quillaby::Parameters mainParameters() {
    return Model::getParameters(MAIN_LAYER);
}
/// The item that the main layer's address asks its section to open. An empty value, like "undefined", is what
/// a link holds that had no item to name.
[[nodiscard]] inline std::optional<std::string> addressedItem() {
    const auto item = mainParameters().getDefined("item");
    return item && !item->empty() ? item : std::nullopt;
}
/// The query that hands the present address's way back on to the next address.
[[nodiscard]] inline std::string backQuery() {
    return "?back=" + mainParameters().getOrUndefined("back");
}
/// The same with the side that the way back slides from, and nothing at all when there is no way back to hand
/// on.
[[nodiscard]] inline std::string wayBackQuery() {
    const quillaby::Parameters parameters = mainParameters();
    const auto back = parameters.getDefined("back");
    if (!back)
        return {};
    const auto from = parameters.getDefined("from");
    return "?back=" + *back + (from ? "&from=" + *from : "");
}

/// An absent address opens nothing. One that names only upper levels of what is shown opens after the blank
/// page, so that the page where it ends is built anew and reads it.
void openPage(OptionalText address);
/// First tells the page transition the side that the new page comes from, when one is given.
void openPage(OptionalText address, OptionalText from);

/// Builds the page anew, also when it is shown already, and closes the menu over it only after that time.
void openBeneathMenu(std::string_view address, double closeAfterSeconds);

void openOver(std::string_view address);
/// Opens the over layer's blank page, which takes the place of whatever is shown there.
void closeOver();
[[nodiscard]] bool overLayerShowsSomething();

/// Shows a language key or a text in the message popup, for `seconds` or else the popup's own time.
void showMessage(std::string_view key, std::optional<int> seconds = std::nullopt);
/// Shows a help text in the message popup, also when that very text is being shown already.
void showHelp(std::string_view text, int seconds, int fontSize);

/// Undoes what the two functions above do so that "?", "&", "=" and "#" pass through an address.
[[nodiscard]] std::string unescapeMessage(std::string_view value);

} // namespace zok
