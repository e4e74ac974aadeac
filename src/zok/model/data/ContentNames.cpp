#include "zok/model/data/ContentNames.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace zok {
namespace {

using Names = std::vector<std::string_view>;

struct Vocabulary {
    Names elements;
    Names attributes;
    /// For the language file, whose children are named by their keys.
    bool anyChildOfRoot = false;
};

/// The items of a content element, with their parts, as the content page and the screens built like it
/// (the fruit page, the fish screen, the challenge page) draw them.
const Names CONTENT_ITEMS = {
    "txt",        "header",    "title",        "plainText",        "plainArialText",
    "separator",  "ul",        "li",           "copyTxt",          "image",
    "sd",         "md",        "hd",           "appImage",         "button",
    "components", "component", "amountSlider", "extraDescription", "frameText",
};
const Names CONTENT_ATTRIBUTES = {"gap",       "fontSize", "prc",      "color",     "align", "width",
                                  "height",    "url",      "animFrom", "size",      "ico",   "shareTitle",
                                  "shareText", "shareURL", "type",     "startValue"};

Names joined(std::initializer_list<Names> parts) {
    Names all;
    for (const Names& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Vocabulary& vocabularyOf(ContentNames::Kind kind) {
    using enum ContentNames::Kind;
    static const Vocabulary registry{
        joined({CONTENT_ITEMS,
                {// The registry and its pages.
                 "structure", "pages", "page", "config", "homeBgImage", "WelcomeURL",
                 // What the shell reads of a page: its background, header and bottom bar.
                 "bgImage", "header", "backBtn", "menu", "directions", "toLeft", "toRight",
                 // What the pages read of their entries.
                 "content", "moduleType", "topText", "searchTitle", "onePercent", "months", "month",
                 "screenImg", "module", "helpModuleData", "pitModuleData", "PeopleCounterModuleData",
                 "borderBtns", "borderBtn", "listBtns", "bonusBtn", "goBtn", "goURL", "skipBtn", "arrowBtn",
                 "help", "btnCaption",
                 // The forms.
                 "service", "inputRect", "checkBox", "check_0", "check_1", "popup_0", "popup_1",
                 "insertUserEmail", "singleMail", "fieldsReq", "success", "itemsShareCaption",
                 "itemsShareFormURL",
                 // The over layer's menu and its accordion.
                 "menuBtns", "accords", "accord", "item", "legend"}}),
        joined({CONTENT_ATTRIBUTES, {"name",
                                     "className",
                                     "backURL",
                                     "noMoves",
                                     "logo",
                                     "txt",
                                     "rPorada",
                                     "homeURL",
                                     "bg",
                                     "caption",
                                     "direction",
                                     "hMoves",
                                     "showMenu",
                                     "texture",
                                     "method",
                                     "popupTxt",
                                     "inputTxt",
                                     "keyboardType",
                                     "colorTexture",
                                     "year",
                                     "month",
                                     "day",
                                     "h",
                                     "m",
                                     "s"}})};
    static const Vocabulary listing{{"data", "item", "type", "xmlCmsUrl", "lastUpdate"}, {"lastUpdate"}};
    static const Vocabulary searchSections{{"data", "item"}, {"url", "desc"}};
    static const Vocabulary language{{"data"}, {}, true};
    static const Vocabulary module{
        joined(
            {CONTENT_ITEMS,
             {"data", "category", "item", "name", "url", "id", "content", "search", "keywords", "calendar",
              "month", "redirect", "caption", "shareUrl", "text", "thumb", "sound", "file", "target", "uid",
              // Passed over on purpose, though every module file holds them: the server's own name of the
              // module and date of the item, and a sound in an encoding for another player.
              "module", "date", "iosFile"}}),
        joined({CONTENT_ATTRIBUTES, {"lastUpdate", "name", "id"}})};
    switch (kind) {
    case Registry:
        return registry;
    case Listing:
        return listing;
    case SearchSections:
        return searchSections;
    case Language:
        return language;
    case Module:
        return module;
    }
    return module;
}

bool holds(const Names& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

std::vector<std::string> ContentNames::unknownIn(const base::Xml& document, Kind kind) {
    const Vocabulary& known = vocabularyOf(kind);
    std::vector<std::string> unknown;
    const auto note = [&unknown](std::string name) {
        if (std::ranges::find(unknown, name) == unknown.end())
            unknown.push_back(std::move(name));
    };
    const std::function<void(const base::Xml&, int)> walk = [&](const base::Xml& element, int depth) {
        const std::string tag(element.name());
        const bool isKey = known.anyChildOfRoot && depth == 1;
        if (!isKey && !holds(known.elements, tag))
            note(tag);
        for (const auto& [attribute, value] : element.attributes()) {
            if (!holds(known.attributes, attribute))
                note(tag + '@' + attribute);
        }
        if (isKey)
            return;
        for (const base::Xml& child : element.children())
            walk(child, depth + 1);
    };
    if (document)
        walk(document, 0);
    return unknown;
}

} // namespace zok
