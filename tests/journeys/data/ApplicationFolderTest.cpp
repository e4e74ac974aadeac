/*
 * Starts the app for each test and checks that names in the shipped data lead to something real:
 * pages, textures, words, backgrounds, modules and pictures. The main test walks the registries
 * first, which gathers page links and module types in the fixture, then checks each module found,
 * and last compares the gathered links with the registered pages. That order matters, because the
 * final comparison is only right once the registries, the search sections and the modules have all
 * added their links. The other tests check language keys, registered classes and offline page
 * visits.
 */
#include "base/Text.h"
#include "base/Url.h"
#include "display/AssetManager.h"
#include "quillaby/utils/Library.h"
#include "support/app/AppRun.h"
#include "zok/model/VersionData.h"

#include <algorithm>
#include <set>

namespace zok {
namespace {

using base::Xml;
using platform::File;

/// Holds the shipped registries, modules, pictures and sounds together.
class ShippedData : public test::AppTest {
protected:
    void SetUp() override { startAtHome(); }

    Xml read(const std::string& path) {
        // A file that cannot be read still gives a document; checkModule takes one that converts
        // to false as "not shipped".
        return Xml::parse(platform.files.readNow(File::application(path)).value_or(""));
    }

    static const std::string* onServer(const std::string& path) {
        // The result may be null, so callers assert it before reading through it.
        return test::fileOnDisk(ZOK_SERVER_FOLDER + path);
    }

    static void forEachElement(const Xml& root, const std::function<void(const Xml&)>& check) {
        for (const Xml& element : root.children()) {
            // The trace stays in scope during the recursion, so a failure deep in a document lists
            // its ancestors too. The root itself is never passed to the check.
            SCOPED_TRACE(element.markup().substr(0, 80));
            check(element);
            forEachElement(element, check);
        }
    }

    void expectPage(const std::string& address) {
        if (address == "left" || address == "right" || base::isWebAddress(address))
            return;
        // An address may name a second page to return to: "A?back=B&id=2" is checked as "A" and
        // then as "B", each cut at its first "?" or "&".
        for (const auto& named : {address, std::string(base::afterFirst(address, "back="))}) {
            const std::string url(base::beforeFirst(base::beforeFirst(named, "?"), "&"));
            EXPECT_TRUE(Model::getStructureData(MAIN_LAYER)->find(url)) << "no page " << url;
            _linked.insert(url);
        }
    }

    static void expectTexture(const std::string& name) {
        EXPECT_TRUE(AppModel::assets()->findOwnTexture(name)) << "no texture " << name;
    }

    /// Capitals joined by underscores are meant as a language key.
    static void expectWord(const std::string& text) {
        // "TIP_1" counts as a key, while "Tip_1" and "TIP" are passed over without a check.
        if (base::contains(text, "_") && base::toUpper(text) == text) {
            // Getting the key itself back is taken to mean that the language file lacks it.
            EXPECT_NE(Model::getWord(text), text);
        }
    }

    void expectBackground(const std::string& name) {
        for (const char* size : {"sd", "md"})
            EXPECT_TRUE(
                platform.files.exists(File::application(base::concat("assets/bgImages/", size, '/', name))));
    }

    void expectPicture(const Xml& sizeClass, bool shipped) {
        const std::string* bytes = onServer(sizeClass.text());
        // This leaves only expectPicture, so the walk in checkModule goes on to the next element.
        ASSERT_TRUE(bytes);
        std::string size;
        platform.pictures.decode(*bytes, {AppModel::owner(), [&](const auto& bitmap) {
                                              size = base::concat(bitmap->width, 'x', bitmap->height);
                                          }});
        // The size arrives through the callback, so it must be awaited before the comparison. A
        // picture that never decodes leaves it empty and fails there.
        user.waitUntil([&] { return !size.empty(); });
        EXPECT_EQ(size, sizeClass.attribute("width").value_or("") + "x" +
                            sizeClass.attribute("height").value_or(""));
        // A shipped module needs its pictures in the application folder as well, except the "hd"
        // ones, which need only be on the server.
        if (shipped && sizeClass.name() != "hd") {
            EXPECT_TRUE(platform.files.exists(File::application("data/images" + sizeClass.text())));
        }
    }

    void checkRegistryElement(const Xml& element, std::string_view layer) {
        const std::string_view name = element.name();
        const auto isOneOf = [](std::string_view word, std::initializer_list<std::string_view> words) {
            return std::ranges::find(words, word) != words.end();
        };
        for (const auto& [attribute, value] : element.attributes()) {
            expectWord(value);
            if (attribute == "className") {
                // The class must be registered for the layer whose registry is being walked; the
                // other layer's classes do not count.
                EXPECT_TRUE(Model::getPageManagerClasses(layer)->contains(value));
            } else if (attribute == "backURL" || (attribute == "url" && name != "page")) {
                // The "url" of a "page" element is that page's own name, not a link. Counting it
                // would mark every page as linked and empty the final comparison of meaning.
                expectPage(value);
            } else if (isOneOf(attribute, {"ico", "texture", "colorTexture"}) ||
                       (attribute == "bg" && name == "accord")) {
                expectTexture(value);
            }
        }
        expectWord(element.text());
        // These elements hold their target as text rather than in an attribute. A "moduleType" may
        // list several types split by commas, and the set keeps a repeated one once.
        if (isOneOf(name, {"goURL", "WelcomeURL", "onePercent", "itemsShareFormURL"}))
            expectPage(element.text());
        else if (isOneOf(name, {"bgImage", "homeBgImage"}))
            expectBackground(element.text());
        else if (name == "appImage")
            expectTexture(element.text());
        else if (name == "moduleType")
            std::ranges::copy(base::split(element.text(), ','),
                              std::inserter(_moduleTypes, _moduleTypes.end()));
    }

    void checkModule(const std::string& type) {
        SCOPED_TRACE(type);
        const std::string* served = onServer("/modules/" + type + ".xml");
        ASSERT_TRUE(served && AppModel::versionData()->getTypeXML(type));
        const Xml module = Xml::parse(*served);
        const bool shipped = static_cast<bool>(read("data/xml/" + type + ".xml"));
        // The comparison works both ways: "news" and "challenges" must not have a shipped copy,
        // and every other type must have one.
        EXPECT_EQ(shipped, type != "news" && type != "challenges");
        EXPECT_GE(module.descendants("item").size(), 3U);

        std::set<std::string> urls;
        forEachElement(module, [&](const Xml& element) {
            if (element.name() == "url" && element.parent().name() == "item") {
                // Item urls must be unique within one module; the same url in two modules is not
                // caught here, since the set is local to this call.
                EXPECT_TRUE(base::isPlainFileName(element.text()) && urls.insert(element.text()).second);
            } else if (element.name() == "redirect") {
                // A redirect's target joins the linked pages, so modules must be checked before
                // unlinked pages are collected.
                expectPage(element.child("url").text());
            } else if (element.name() == "category") {
                expectTexture("fishesListIco_" + element.attribute("name").value_or(""));
                expectTexture("fishes_border_" + element.attribute("name").value_or(""));
            } else if (element.name() == "file") {
                EXPECT_TRUE(onServer(element.text()));
            } else if (element.attribute("width")) {
                // Any remaining element with a width is taken for a picture, its element name
                // being the size class.
                expectPicture(element, shipped);
            }
        });
    }

    std::set<std::string> _linked;
    std::set<std::string> _moduleTypes;
};

TEST_F(ShippedData, EverythingThatIsNamedExistsAndEveryPageIsLinked) {
    forEachElement(read("xml/structure.xml"),
                   [&](const Xml& element) { checkRegistryElement(element, MAIN_LAYER); });
    forEachElement(read("xml/structureOver.xml"),
                   [&](const Xml& element) { checkRegistryElement(element, OVER_LAYER); });
    for (const Xml& section : read("xml/pl/searchStructure.xml").children())
        expectPage(section.attribute("url").value_or("?"));

    // An exact count also keeps the loop below from passing with few or no modules; adding or
    // removing a type means changing it.
    EXPECT_EQ(_moduleTypes.size(), 23U);
    for (const std::string& type : _moduleTypes)
        checkModule(type);

    // What no data file links to is what the code opens by name, and so must be there.
    std::set<std::string> unlinked;
    for (const auto& page : Model::getStructureData(MAIN_LAYER)->asArray()) {
        if (!_linked.contains(page->url))
            unlinked.insert(page->url);
    }
    // The match is exact in both directions: a new page without a link fails, and so does a listed
    // page that gains one.
    EXPECT_THAT(unlinked,
                testing::UnorderedElementsAre("Preloader", "blank", "BlankDelayPage", "nowaPorada",
                                              "LunvarForm", "FilterFruitsMainPage", "Certificates",
                                              "GiftsWallpaper", "ShareRecipeFormPage", "ShareRingtonePage"));
}

TEST_F(ShippedData, TheLanguageFileHasEveryKeyThatTheCodeAsksFor) {
    // Each key needs capitals and an underscore, or expectWord would skip it and the test would
    // pass without checking it.
    for (const char* key :
         {"COPY_FAIL",          "COPY_SUCCESS",      "FB_DIALOG_FINISHED",   "FB_LOGGED_OUT",
          "FB_LOGIN_CANCELED",  "FB_LOGIN_FAILED",   "FISHES_SUBTITLE_0",    "FISHES_SUBTITLE_1",
          "FISHES_SUBTITLE_2",  "FISHES_TITLE_0",    "FISHES_TITLE_1",       "FISHES_TITLE_2",
          "FORM_EMAIL_ERROR",   "FORM_SEND_ERROR",   "FORM_VALIDATE_FALSE",  "NEWS_REDIRECT_BTN",
          "NEWS_SHARE_BTN",     "NO_CONTENT",        "PEOPLE_COUNTER_POPUP", "SAVE_RINGTONE_SUCCESS",
          "SEND_EMAIL_SUCCESS", "SEND_FORM_SUCCESS", "SEND_RINGTONE_ERROR",  "SEND_RINGTONE_SUCCESS",
          "SHARE_BTN_CAPTION",  "WALLPAPER_SAVED"})
        expectWord(key);
}

TEST_F(ShippedData, EveryPageClassAndHomeModuleIsRegistered) {
    // Registering or removing a page class changes these totals, so they have to be updated with
    // it.
    EXPECT_EQ(Model::getPageManagerClasses(OVER_LAYER)->size(), 6U);
    EXPECT_EQ(Model::getPageManagerClasses(MAIN_LAYER)->size(), 35U);
    for (const char* name :
         {"ImgModule", "DaysCounter", "PitDaysCounter", "FacebookModule", "HelpMainModule", "PeopleCounter"})
        EXPECT_TRUE(quillaby::Library::getClass(name)) << name;
}

TEST_F(ShippedData, EveryPageShowsOfflineInFewDrawCallsAndHasAWayBack) {
    // The server goes offline only after SetUp has started the app, so the pages open without it
    // but the start does not.
    server.offline = true;
    for (const auto& entry : Model::getStructureData(MAIN_LAYER)->asArray()) {
        if (entry->className.starts_with("Blank") || entry->url == "Preloader" || entry->url == HOME_PAGE)
            continue;
        SCOPED_TRACE(entry->url);
        // WallpaperPage is opened with a picture chosen, here the one with id 0.
        open(entry->url + (entry->className == "WallpaperPage" ? "?id=0" : ""));
        EXPECT_EQ(mainChain().urlAt(0), entry->url);
        EXPECT_LE(ownDrawCalls(), 16);
        // With something open in the over layer, one step back is spent on that layer, and a
        // second is needed to leave the page itself.
        if (!overPage().empty())
            goBack();
        goBack();
        EXPECT_NE(mainChain().urlAt(0), entry->url);
    }
}

} // namespace
} // namespace zok
