/*
 * Checks which copy of a module's XML the app ends up using (cache, stored file, the app's own
 * file or the server's) and how the items in it become child entries. The fixture plants copies
 * marked by their origin. start() must come before load(), because it empties the cache and waits
 * for the listing whose dates decide about downloads; load() then reports the origin it was given.
 * Files outlive start(), so one test can play several runs of the app. The second fixture skips
 * the listing and the files and puts its document straight into the cache.
 */
#include "zok/model/data/ModuleData.h"

#include "base/Number.h"
#include "base/Xml.h"
#include "support/FakeFiles.h"
#include "zok/ModelFixture.h"
#include "zok/model/VersionData.h"

namespace zok {
namespace {

using quillaby::Entry;
using testing::ElementsAre;
using testing::IsEmpty;

/// The date of this test's own copies, whatever the shipped content says.
constexpr int DATE = 1'700'000'000;
// Well-formed as XML, so a successful parse is not enough to tell it from a module or a listing.
constexpr const char* LOGIN_PAGE = "<html><body>Zaloguj się do Wi-Fi</body></html>";

// The origin attribute tells the tests which copy was served; lastUpdate is the copy's own date,
// weighed against the one in the listing.
std::string moduleFrom(std::string_view origin, int date = DATE) {
    return base::concat("<data origin='", origin, "' lastUpdate='", date, "'/>");
}

// Each item of the app's listing carries DATE, so a later date from getLastDate() can only have
// come from the server.
std::string listed(std::string_view type, std::string_view path) {
    return base::concat("<item><type>", type, "</type><xmlCmsUrl>", path, "</xmlCmsUrl><lastUpdate>", DATE,
                        "</lastUpdate></item>");
}

/// The app's own listing: a type listed twice is found at its first place.
const std::string APP_LISTING = base::concat(
    "<data>", listed("news", "/pl/news"), listed("shoping", "/pl/tips/shoping"),
    listed("water", "/pl/tips/home/water"), listed("shoping", "/pl/tips/shoping/shoping"), "</data>");

// The key under which a type's downloaded copy, or the listing itself as "version", appears in
// `documents`.
std::string stored(std::string_view type) {
    return AppModel::LOCAL_STORAGE + VersionData::getXMLPath(type);
}

// The id and the address matter to the item tests, which expect children to derive theirs from
// them, as /Tips/b does from /Tips.
Entry section(std::string_view moduleType) {
    const auto entry = std::make_shared<quillaby::StructureObj>();
    entry->id = 7;
    entry->fullUrl = "/Tips";
    entry->set("moduleType", moduleType);
    return entry;
}

// By default water has the same date in the app and on the server, so nothing calls for a
// download. The app has no copy of news, which makes news the module that has to come from the
// server.
class ModuleDataTest : public ModelFixture {
protected:
    ModuleDataTest() {
        platform.files.setApplicationFile("data/xml/version.xml", APP_LISTING);
        platform.files.setApplicationFile("data/xml/water.xml", moduleFrom("app"));
        server.setModule("water", moduleFrom("server"), DATE);
        server.setModule("news", moduleFrom("server"));
    }

    /// Begins as a new run of the app does.
    VersionData& start() {
        // Only the state in memory is dropped. The stored files stay, as they would between two
        // runs, and `complete` must come exactly once, whether or not the server answers.
        AppModel::moduleDatas().clear();
        AppModel::versionData() = std::make_shared<VersionData>();
        int completions = 0;
        AppModel::versionData()->addEventListener("complete", {scope, [&] { ++completions; }});
        user.settle();
        EXPECT_EQ(completions, 1);
        return *AppModel::versionData();
    }

    /// The `origin` of the document that a load ends with.
    std::string load(std::string_view type) {
        // The listener is added before the load, because a cached module is there as soon as
        // load() returns and a later listener could miss its report. One report is expected even
        // when no document was found.
        ModuleData data(section(type));
        int reports = 0;
        data.addEventListener(ModuleData::ON_DATA, {scope, [&] { ++reports; }});
        data.load();
        user.wait(0.1);
        user.settle();
        EXPECT_EQ(reports, 1);
        // A missing document gives "nothing", while a document without an origin gives an empty
        // string, so the two stay distinguishable.
        return data.xml() ? data.xml().attribute("origin").value_or("") : "nothing";
    }

    // Refers to the fake disk itself: writing here plants or damages a file, and copying the map
    // takes a snapshot to compare with later.
    std::map<std::string, std::string>& documents = platform.files.documents;
};

TEST_F(ModuleDataTest, DownloadsOnlyWhenTheListingIsMoreThanASecondNewer) {
    // With the app's copy at DATE, a listing at DATE - 5 or DATE + 1 leaves it in use; at DATE + 2
    // the lead exceeds one second and the server's copy is fetched.
    for (const auto& [lead, origin] : {std::pair{-5, "app"}, {1, "app"}, {2, "server"}}) {
        server.setModule("water", moduleFrom("server", DATE + lead), DATE + lead);
        start();
        EXPECT_EQ(load("water"), origin) << lead;
    }
    // The copy fetched in the last round was stored with the listing's date, so a new run uses it
    // and the count of requests stays at one.
    start();
    EXPECT_EQ(load("water"), "server");
    EXPECT_EQ(server.requestCount("/pl/tips/home/water"), 1);

    // A copy without a date cannot be shown to be recent enough, so it is downloaded again.
    documents[stored("water")] = "<data origin='undated'/>";
    start();
    EXPECT_EQ(load("water"), "server");
}

TEST_F(ModuleDataTest, TheCacheAnswersAtOnceUnlessEverythingIsToBeRefreshed) {
    server.setModule("water", moduleFrom("server"), DATE);
    start();
    load("water");
    // The expectation follows load() without any waiting, which holds only because the load above
    // has left water in the cache.
    ModuleData data(section("water"));
    data.load();
    EXPECT_EQ(data.xml().attribute("origin"), "app");

    // The dates are equal and the cache is filled, so without this flag neither would lead to a
    // download.
    AppModel::alwaysRefreshData() = true;
    EXPECT_EQ(load("water"), "server");
}

TEST_F(ModuleDataTest, AFailedDownloadLeavesTheOldCopyInUseAndWhole) {
    // Ten seconds older than the listing, so each round does try to download before it falls back
    // on this copy.
    const std::string old = documents[stored("water")] = moduleFrom("old", DATE - 10);
    // In turn: no body at all, a well-formed page that is no module, and XML that breaks off. The
    // stored text must stay the same to the letter, so an answer has to be judged before it is
    // written.
    for (const platform::Bytes& answer : {platform::Bytes(), {LOGIN_PAGE}, {"<data><item>"}}) {
        server.setResponse("/pl/tips/home/water", {.body = answer});
        start();
        EXPECT_EQ(load("water"), "old") << answer.value_or("no answer");
        EXPECT_EQ(documents[stored("water")], old);
    }
}

TEST_F(ModuleDataTest, AModuleThatDripsInIsAwaitedNoLongerThanItMayCreep) {
    using platform::Network;
    // Time to read the copy on the phone and to settle, beside the download's own.
    constexpr double MARGIN_MS = 2000;
    // The first module takes 2 seconds less than the prompt limit and arrives; the second would
    // take twice the longest creep and is given up.
    for (const auto& [dripMs, origin] :
         {std::pair{Network::PROMPT_CREEP_MS - MARGIN_MS, "server"}, {2 * Network::CREEP_MS, "nothing"}}) {
        server.setResponse("/pl/news", test::Response::dripping(moduleFrom("server"), dripMs));
        // Otherwise the copy stored in the first round would answer in the second.
        documents.erase(stored("news"));
        start();
        const double askedAt = platform.clock.elapsedMs();
        EXPECT_EQ(load("news"), origin) << dripMs;
        // The same bound holds for both rounds: giving up on the slow module may not take longer
        // than a prompt download is allowed to.
        EXPECT_LT(platform.clock.elapsedMs() - askedAt, Network::PROMPT_CREEP_MS + MARGIN_MS) << dripMs;
    }
}

TEST_F(ModuleDataTest, ADamagedCopyGivesWayToTheAppsAndThenToTheServers) {
    server.setModule("water", moduleFrom("server"), DATE);
    // The listing's date is no newer than the app's copy, so it is the unreadable file alone that
    // makes the load move on to the next source.
    documents[stored("water")] = "<data";
    start();
    EXPECT_EQ(load("water"), "app");

    // With the app's copy empty as well, the module is downloaded although the listing shows
    // nothing newer.
    platform.files.setApplicationFile("data/xml/water.xml", "");
    start();
    EXPECT_EQ(load("water"), "server");
}

TEST_F(ModuleDataTest, OfflineTheStoredListingServesAndThenTheApps) {
    server.setModule("water", moduleFrom("server"), DATE + 50);
    // This run, still online, stores the listing with DATE + 50 that the offline run below reads
    // back.
    start();
    server.offline = true;
    EXPECT_EQ(start().getLastDate("water"), DATE + 50);

    // With the stored listing unreadable the app's own one takes over, so the date falls back from
    // DATE + 50 to DATE.
    documents[stored("version")] = "<data";
    EXPECT_EQ(start().getLastDate("water"), DATE);
    // The app's listing names shoping twice; the path of the first item counts, not
    // /pl/tips/shoping/shoping.
    EXPECT_EQ(start().getXMLCmsPath("shoping"), "http://zok.test/pl/tips/shoping");
    EXPECT_EQ(load("water"), "app");
    EXPECT_EQ(load("news"), "nothing");
}

TEST_F(ModuleDataTest, ALoginPageIsNotStoredAndOnceItIsPassedModulesComeAgain) {
    server.setModule("news", moduleFrom("server"));
    start();
    // Taken after a good start, so it includes the stored listing, which the login page must not
    // replace either.
    const auto before = documents;
    for (const char* path : {"/pl/", "/pl/news"})
        server.setResponse(path, {.body = LOGIN_PAGE});
    // The listing's request now gets the login page too, yet the start completes and water is
    // served from the app.
    start();
    EXPECT_EQ(load("water"), "app");
    EXPECT_EQ(load("news"), "nothing");
    EXPECT_EQ(documents, before);

    server.answerNormally();
    // No start() comes between, so the failed load above must not have settled the matter for the
    // rest of the run.
    EXPECT_EQ(load("news"), "server");
}

TEST_F(ModuleDataTest, AListingAndAModuleThatCannotBeStoredServeThisRunAndTheStoredCopiesStay) {
    server.setModule("water", moduleFrom("server", DATE + 50), DATE + 50);
    start();
    // Older than either listing, so the load below must download, and the snapshot shows whether
    // this copy was touched.
    documents[stored("water")] = moduleFrom("old", DATE - 10);
    const auto before = documents;

    server.setModule("water", moduleFrom("newer", DATE + 90), DATE + 90);
    // From here on neither the listing nor the module can be written. Both are still used from
    // memory, hence DATE + 90 and "newer", while the disk keeps the listing of DATE + 50 and the
    // old module.
    platform.files.writes.failAll = true;
    EXPECT_EQ(start().getLastDate("water"), DATE + 90);
    EXPECT_EQ(load("water"), "newer");
    EXPECT_EQ(documents, before);
}

TEST_F(ModuleDataTest, ADownloadedModuleIsGivenOnlyOnceItsWriteHasEnded) {
    constexpr double WRITE_SECONDS = 1;
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "a failed write" : "a write");
        // Removes the news stored in the first round, which would otherwise answer the second
        // without a download or a write.
        documents.clear();
        server.setModule("news", moduleFrom(fails ? "newer" : "server"));
        start();
        // Set after start(), so the delay and the failure touch the module's write and not the
        // listing's.
        platform.files.laterWriteMs = 1000 * WRITE_SECONDS;
        platform.files.writes.failAll = fails;
        ModuleData data(section("news"));
        int reports = 0;
        data.addEventListener(ModuleData::ON_DATA, {scope, [&] { ++reports; }});
        data.load();
        // Half a second in, the write of one second is still under way: no report and no file.
        // After another full second both outcomes are known.
        user.wait(WRITE_SECONDS / 2);
        EXPECT_EQ(reports, 0);
        EXPECT_FALSE(documents.contains(stored("news")));
        user.wait(WRITE_SECONDS);
        EXPECT_EQ(reports, 1);
        // A failed write delays the module just as a good one does but does not withhold it; it is
        // merely missing from the disk afterwards.
        EXPECT_EQ(data.xml().attribute("origin"), fails ? "newer" : "server");
        EXPECT_EQ(documents.contains(stored("news")), !fails);
        // Undone here because the next round calls start() before it sets them again.
        platform.files.laterWriteMs = 0;
        platform.files.writes.failAll = false;
    }
}

TEST_F(ModuleDataTest, NeitherATypeNorAServerPathCanLeadElsewhere) {
    // Appended to the server's root, a path that begins with @ would turn the root's host into
    // user information and name another host. The second type climbs out of its directory and back
    // to a file that exists.
    server.setResponse(
        "/pl/", {.body = "<data><item><type>news</type><xmlCmsUrl>@evil.example/</xmlCmsUrl></item>"
                         "<item><type>../xml/water</type><xmlCmsUrl>/pl/news</xmlCmsUrl></item></data>"});
    start();
    for (const char* type : {"news", "../xml/water", ""})
        EXPECT_EQ(load(type), "nothing") << type;
    // The one request is the listing's: the three loads ended before they reached the network.
    EXPECT_EQ(platform.network.requests.size(), 1U);
}

TEST_F(ModuleDataTest, TheDebugLogNamesWhatADownloadedModuleHoldsAndTheAppDoesNotRead) {
    // The date has to rise from call to call, since a module that is not newer than the stored
    // copy would not be downloaded and so not examined.
    const auto publish = [this](std::string_view item, int date) {
        server.setModule("water", base::concat("<data lastUpdate='", date, "'>", item, "</data>"), date);
        start();
        load("water");
    };
    // Names that the app reads leave no line in the log, so the message below is due to nazwa and
    // kolor alone.
    publish("<item><url>a</url><content><plainText color='0x4A4A4A'>A</plainText></content></item>",
            DATE + 10);
    EXPECT_FALSE(platform.log.contains("The module water holds"));

    publish("<item><url>a</url><nazwa>A</nazwa><content><plainText kolor='1'>A</plainText></content></item>",
            DATE + 20);
    EXPECT_TRUE(
        platform.log.contains("The module water holds the element nazwa, which the app does not read"));
    // An unread attribute is logged together with its element, as element@attribute.
    EXPECT_TRUE(platform.log.contains("The module water holds the attribute plainText@kolor"));
}

TEST_F(ModuleDataTest, ALoadFillsTheCacheAndTheDiskAfterItsPageHasLeft) {
    start();
    // The temporary object is gone at the end of this statement, before the answer arrives, so the
    // download may not depend on the object that asked for it.
    ModuleData(section("news")).load();
    user.settle();
    EXPECT_TRUE(AppModel::moduleDatas().at("news"));
    EXPECT_TRUE(documents.contains(stored("news")));
}

TEST_F(ModuleDataTest, ALaterLoadIsNotOvertakenByAnEarlierOne) {
    start();
    load("water");
    const Entry entry = section("news");
    ModuleData data(entry);
    // news has to be downloaded while water is already cached. When news arrives after water was
    // given, it must not replace the newer choice.
    data.load();
    data.load("water");
    user.settle();
    EXPECT_EQ(data.xml().attribute("origin"), "app");
    // The type recorded in the entry is the one picked on construction; a type passed to load()
    // does not change it.
    EXPECT_EQ(entry->text("lastModuleType"), "news");
}

TEST_F(ModuleDataTest, PicksOneOfSeveralTypesUnlessOneIsGiven) {
    const Entry entry = section("water,energy,waste");
    // Of three types each gets a third of the range: 0.32 * 3 = 0.96 picks index 0, 0.34 * 3 =
    // 1.02 index 1 and 0.67 * 3 = 2.01 index 2.
    platform.random.scripted = {0.32, 0.34, 0.67};
    for (const char* type : {"water", "energy", "waste"}) {
        EXPECT_EQ(ModuleData(entry).moduleType(), type);
        EXPECT_EQ(entry->text("lastModuleType"), type);
    }
    // A given type is taken as it is, even though the section does not list it.
    EXPECT_EQ(ModuleData(entry, "paper").moduleType(), "paper");
}

TEST_F(ModuleDataTest, PreloadsTheSearchableModulesAndThenAnswersAtOnce) {
    // Leaves cert without any source, to show that a module that fails still counts towards
    // completion.
    platform.files.removeApplicationFile("data/xml/cert.xml");
    server.offline = true;
    VersionData& versions = start();
    std::string events;
    versions.addEventListener(VersionData::SEARCH_DATA_NEXT, {scope, [&] { events += '.'; }});
    versions.addEventListener(VersionData::SEARCH_DATA_COMPLETE, {scope, [&] { events += '!'; }});
    // One dot for each SEARCH_DATA_NEXT and a single mark for SEARCH_DATA_COMPLETE, which must
    // come last.
    const std::string wholeRun = std::string(19, '.') + '!';

    EXPECT_EQ(versions.loadSearchXmls(), 18);
    user.settle();
    // Emptied while it is compared, so that the second run is judged on its own events.
    EXPECT_EQ(std::exchange(events, ""), wholeRun);
    EXPECT_TRUE(AppModel::moduleDatas().at("fruits"));
    EXPECT_FALSE(AppModel::moduleDatas().at("cert"));

    // Nothing is left to load, cert's failure included, so 0 is returned. The same events come
    // before the call ends, as nothing settles in between.
    EXPECT_EQ(versions.loadSearchXmls(), 0);
    EXPECT_EQ(events, wholeRun);
}

// Works on documents put straight into the cache, so neither start() nor the server takes part.
class ItemEntriesTest : public ModelFixture {
protected:
    // Makes buildItemEntries callable from the tests and keeps the constructors of ModuleData.
    struct Data : ModuleData {
        using ModuleData::buildItemEntries;
        using ModuleData::ModuleData;
    };

    /// Each child as "prev<url>next".
    std::vector<std::string> build(const std::string& items, const ItemEntries& kind) {
        AppModel::moduleDatas()["water"] = base::Xml::parse("<data>" + items + "</data>");
        Data data(tips);
        data.load();
        const std::vector<Entry> entries = data.buildItemEntries(kind);
        // The result has to match the section's own children in content and order, so entries of
        // an earlier build may not linger there.
        EXPECT_EQ(entries, tips->childrensArray());
        std::vector<std::string> links;
        // A missing neighbour shows as an empty string, so "<n0>n1" is an entry with nothing
        // before it.
        for (const Entry& entry : entries)
            links.push_back(entry->text("prev").value_or("") + '<' + entry->url + '>' +
                            entry->text("next").value_or(""));
        return links;
    }

    Entry tips = section("water");
};

TEST_F(ItemEntriesTest, ItemsThatNoAddressLeadsToLeaveTheRingWhole) {
    // Of these eight items only a, b and c become entries. A missing or empty url and one with /,
    // ? or # are passed over, and the links close over the gaps, from c back to a.
    std::string items = "<item/>";
    for (const char* url : {"a", "", "x/y", "x?y", "b", "x#y", "c"})
        items += base::concat("<item><url>", url, "</url></item>");
    EXPECT_THAT(build(items, {.className = "Item"}), ElementsAre("c<a>b", "a<b>c", "b<c>a"));
    EXPECT_THAT(build("", {.className = "Item"}), IsEmpty());
}

TEST_F(ItemEntriesTest, TheLaterOfTwoItemsWithOneUrlReplacesTheEarlier) {
    std::string items;
    // Neighbours are taken from the four items as listed, before one replaces the other. b stands
    // between the two a's, hence "a<b>a", and c is followed by the first a, hence "a<c>a", though
    // three entries remain.
    for (const char* url : {"a", "b", "a", "c"})
        items += base::concat("<item><url>", url, "</url></item>");
    EXPECT_THAT(build(items, {.className = "Item"}), ElementsAre("a<b>a", "b<a>c", "a<c>a"));
}

TEST_F(ItemEntriesTest, ASelectedItemKeepsItsPlaceInTheFileAndItsAttributesCannotMisleadThePage) {
    const std::string items =
        "<item><url>a</url></item>"
        "<item lastUpdate='5' className='Pay' id='1'><name>Bób</name><url>b</url><content/></item>";
    const auto hasName = [](const base::Xml& item) { return item.childText("name").has_value(); };
    // The one selected item is its own neighbour on both sides.
    EXPECT_THAT(build(items, {.className = "Item", .select = hasName}), ElementsAre("b<b>b"));

    const Entry entry = tips->childrens.find("b");
    // ord is 1 because b is the second item of the file, not the first of the selection. The
    // item's className and id attributes are overruled, while lastUpdate, which misleads nothing,
    // is passed on.
    EXPECT_EQ(std::tie(entry->name, entry->className, entry->fullUrl, entry->id, entry->ord),
              std::tuple("Bób", "Item", "/Tips/b", 108, 1));
    EXPECT_EQ(entry->text("lastUpdate"), "5");
    EXPECT_TRUE(entry->flag("noMoves") && entry->xml("content") && entry->parent() == tips);
}

TEST_F(ItemEntriesTest, NumberedItemsInARowHaveNoNeighbourPastEitherEnd) {
    // Without a url the prefix and the index make one: n0, n1. The items' own prev and next
    // attributes must not show up as neighbours, and firstOrd moves the order, not the url, so n0
    // has ord 1.
    EXPECT_THAT(build("<item prev='x'/><item next='y'/>",
                      {.className = "Item", .urlPrefix = "n", .firstOrd = 1, .ring = false}),
                ElementsAre("<n0>n1", "n0<n1>"));
    EXPECT_EQ(tips->childrens.find("n0")->ord, 1);
}

} // namespace
} // namespace zok
