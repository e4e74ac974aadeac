// One table: every errand that brings a user to the app, against every fault of the server, the disk and
// the content. The app opens, the user can leave, nothing good is lost, and no failure passes for a success.

#include "amf/Encoder.h"
#include "base/Text.h"
#include "controls/CheckBox.h"
#include "controls/TextInput.h"
#include "display/TextField.h"
#include "support/Damage.h"
#include "support/app/WayHome.h"
#include "zok/utils/data/AppData.h"
#include "zok/view/pages/modules/gifts/WallpaperBtn.h"
#include "zok/view/pages/modules/news/NewsThumbImage.h"

#include <set>

namespace zok {
namespace {

using test::AppRun;
using test::Request;
using test::Response;

constexpr const char* EMAIL = "ala@example.org";

enum class Server { Optional, Needed };

void look(AppRun&) {}

struct Errand {
    std::string name;
    std::string address;
    /// The content module that it reads, if any.
    std::string module;
    /// The text, or its language key, by which the user knows that it went well.
    std::string success;
    /// What the user does on the page, as far as the page offers it.
    std::function<void(AppRun&)> act = look;
    Server server = Server::Optional;
    /// Whether it really took place; only for an errand that does more than read.
    std::function<bool(AppRun&)> tookPlace;
};

void PrintTo(const Errand& errand, std::ostream* out) {
    *out << errand.name;
}

void tapIfSeen(AppRun& run, std::string_view text) {
    if (run.user.sees(text))
        run.user.tap(text);
}

void enter(AppRun& run, std::string_view text) {
    run.user.tap(*run.user.findAll<controls::TextInput>().at(0));
    ASSERT_TRUE(run.platform.nativeViews.textEditor());
    run.platform.nativeViews.textEditor()->replaceText(text);
    run.user.pressEnter();
}

template <typename Cell>
void pickFirst(AppRun& run) {
    if (const auto cells = run.user.findAll<Cell>(); !cells.empty())
        run.user.tapAt(cells.front()->stageBounds().center());
}

void pickFruit(AppRun& run) {
    tapIfSeen(run, "AGREST");
}

void search(AppRun& run) {
    enter(run, "kran");
}

void send(AppRun& run) {
    enter(run, EMAIL);
    run.user.tap("WYŚLIJ");
}

void join(AppRun& run) {
    for (const auto& box : run.user.findAll<controls::CheckBox>())
        run.user.tap(*box);
    run.user.tap("DOŁĄCZ TERAZ");
}

void saveWallpaper(AppRun& run) {
    pickFirst<WallpaperBtn>(run);
    run.user.settle();
    tapIfSeen(run, "POBIERZ");
}

void saveRingtone(AppRun& run) {
    tapIfSeen(run, "Wilk");
    if (const auto row = run.user.findText("Wilk"))
        run.user.tapAt({0.85 * run.platform.window.size().width, row->stageBounds().center().y});
}

auto reached(std::string method) {
    return [method](AppRun& run) { return !run.server.callsOf(method).empty(); };
}

bool hasWallpaper(AppRun& run) {
    return !run.platform.pictures.gallery.empty();
}

bool hasRingtone(AppRun& run) {
    const auto saved = run.platform.files.documents.find("Ringtones/zok/wilk.mp3");
    return saved != run.platform.files.documents.end() &&
           saved->second == *test::fileOnDisk(ZOK_SERVER_FOLDER "/files/ringtones/wilk.mp3");
}

const Errand ERRANDS[] = {
    {"Tip", "EkoDomWoda?item=zakrec-kran-przy-myciu-zebow", "water", "Zakręć kran przy myciu zębów"},
    {"Recipe", "RecipesBreakfast?item=owsianka-z-jablkiem-i-orzechami", "breakfast", "2 jabłka"},
    {"Fruit", "FruitsListPage", "fruits", "Agrest", pickFruit},
    {"Fish", "EkoZakupyRyby?item=karp", "fishes", "Cyprinus carpio"},
    {"Certificate", "CertificatesList", "cert", "EU Ecolabel", pickFirst<NewsThumbImage>},
    {"News", "News", "news", "Bądź głosem morświna"},
    {"Challenge", "ChallengesMain", "challenges", "70 tys.", look, Server::Needed},
    {"Search", "o#OverMenu", "water", "Zakręć kran przy myciu zębów", search},
    {"SaveWallpaper", "Gifts", "wallpapers", "WALLPAPER_SAVED", saveWallpaper, Server::Optional,
     hasWallpaper},
    {"SaveRingtone", "GiftsRingtones", "ringtones", "SAVE_RINGTONE_SUCCESS", saveRingtone, Server::Needed,
     hasRingtone},
    {"SendRingtone", "ShareRingtonePage?id=1", "", "SEND_RINGTONE_SUCCESS", send, Server::Needed,
     reached("sendRingtone")},
    {"SendTip", "ShareTipFormPage?id=1", "", "SEND_EMAIL_SUCCESS", send, Server::Needed, reached("sendTip")},
    {"Join", "LunvarForm", "", "SEND_FORM_SUCCESS", join, Server::Needed, reached("joinForLunvar")},
};

std::string firstHalf(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

/// The network port turns a refusal, an error status and a body shorter than announced into no body.
/// What remains to be cut off here is a generated answer, which announces no length.
const std::pair<const char*, Response (*)(const Request&, const std::string& sound)> SERVER_FAULTS[] = {
    {"refused", [](auto&, auto&) { return Response{.latencyMs = 0}; }},
    {"silent", [](auto&, auto&) { return Response::silence(); }},
    {"500", [](auto&, auto&) { return Response{.latencyMs = 700}; }},
    {"empty", [](auto&, auto&) { return Response{""}; }},
    {"cut off",
     [](auto& request, auto& sound) {
         return base::contains(request.url, "/files/") ? Response() : Response{firstHalf(sound)};
     }},
    {"login page", [](auto&, auto&) { return Response{test::LOGIN_PAGE}; }},
    {"noise", [](auto&, auto&) { return Response{test::noise(2000)}; }},
};

/// A donor's phone, which holds a copy of the errand's module, and a server that has a newer one.
class World : public AppRun {
public:
    explicit World(const Errand& errand) : AppRun({.screen = {480, 800}}), _errand(errand) {
        platform.window.frameMs = 250;
        platform.localStore.records[AppData::file] = amf::encodeValue(amf::Object{
            {"welcome", true}, {"hasBonus", true}, {"user_contact", "Ala Nowak"}, {"user_email", EMAIL}});
        if (!errand.module.empty()) {
            module = *test::fileOnDisk(base::concat(ZOK_SERVER_FOLDER, "/modules/", errand.module, ".xml"));
            server.setModule(errand.module, module);
            storedModule = base::concat(AppModel::LOCAL_STORAGE, "data/xml/", errand.module, ".xml");
            platform.files.documents[storedModule] = module;
            _soundBodies.insert(module);
        }
        platform.network.handler = [this, serve = platform.network.handler](const Request& request) {
            Response sound = serve(request);
            _soundBodies.insert(sound.body.value_or(module));
            return serverFault ? serverFault(request, sound.body.value_or("")) : sound;
        };
    }

    /// Whether the user was told or shown that it went well.
    bool runErrand() {
        const auto succeeded = [this] { return user.sees(Model::getWord(_errand.success)); };
        // A silent server keeps the user waiting once for the module and once for a picture.
        constexpr double SILENT_SECONDS = platform::Network::TIMEOUT_MS / 1000.0;
        const double patience = (serverFault ? 2 * SILENT_SECONDS : 0) + 4;
        openPage(_errand.address);
        user.waitUntil([this] { return !platform.hasPendingIo() && user.settle(); }, patience);
        if (overPage() == "FormPopup")
            goBack();
        _errand.act(*this);
        const bool seemsDone = user.waitUntil(succeeded, patience);
        if (_errand.tookPlace && seemsDone) {
            EXPECT_TRUE(_errand.tookPlace(*this)) << "a failure was reported as a success";
        }
        EXPECT_TRUE(test::findsWayHome(*this));
        return seemsDone;
    }

    void expectNothingLost() {
        EXPECT_TRUE(storedModule.empty() || platform.files.documents.contains(storedModule));
        for (const auto& [path, bytes] : platform.files.documents)
            EXPECT_TRUE(_soundBodies.contains(bytes)) << path << " holds rubbish";
        const AppData stored;
        EXPECT_EQ(stored.user_email, EMAIL);
        EXPECT_TRUE(stored.hasBonus || (_errand.tookPlace && _errand.tookPlace(*this))) << "the gift is gone";
    }

    /// The sound text of the module, and the path of its copy on the phone.
    std::string module;
    std::string storedModule;
    Response (*serverFault)(const Request&, const std::string&) = nullptr;

private:
    const Errand& _errand;
    std::set<std::string> _soundBodies;
};

class Faults : public testing::TestWithParam<Errand> {};

TEST_P(Faults, OfTheServer) {
    for (const auto& [name, fault] : SERVER_FAULTS) {
        SCOPED_TRACE(name);
        World world(GetParam());
        world.serverFault = fault;
        ASSERT_NO_FATAL_FAILURE(world.start());
        EXPECT_EQ(world.runErrand(), GetParam().server == Server::Optional);
        world.expectNothingLost();
    }
}

TEST_P(Faults, OfAFullOrReadOnlyDisk) {
    for (const bool ofRecords : {false, true}) {
        // Round 0 fails every write, and round n only the nth, until there is no nth.
        for (int round = 0, writes = 1; round <= writes; ++round) {
            SCOPED_TRACE(base::concat(ofRecords ? "record " : "file ", round));
            World world(GetParam());
            test::Writes& disk = ofRecords ? world.platform.localStore.writes : world.platform.files.writes;
            disk = {.failAll = round == 0, .failNth = round};
            ASSERT_NO_FATAL_FAILURE(world.start());
            EXPECT_TRUE(world.runErrand() || (GetParam().name == "SaveRingtone" && !ofRecords));
            world.expectNothingLost();
            writes = disk.count;
        }
    }
}

TEST_P(Faults, OfAStoredFile) {
    World world(GetParam());
    world.start();
    ASSERT_TRUE(world.runErrand()) << "it fails without any fault";
    world.server.offline = true;
    for (auto* store : {&world.platform.files.documents, &world.platform.localStore.records}) {
        const auto sound = *store;
        for (const auto& [path, bytes] : sound) {
            for (const std::string& damaged : {firstHalf(bytes), test::noise(bytes.size())}) {
                SCOPED_TRACE(path);
                (*store)[path] = damaged;
                ASSERT_NO_FATAL_FAILURE(world.start());
                world.runErrand();
                for (const auto& [other, kept] : sound)
                    EXPECT_TRUE(other == path || (*store)[other] == kept) << other << " is lost";
                *store = sound;
            }
        }
    }
}

using ContentFaults = Faults;

TEST_P(ContentFaults, EachPartOfAnItemMayBeMissing) {
    World world(GetParam());
    for (const std::string& part : test::partsOf(world.module)) {
        SCOPED_TRACE("without " + part);
        const std::string damaged = test::withPart(world.module, part, std::nullopt);
        world.server.setModule(GetParam().module, damaged);
        ASSERT_NO_FATAL_FAILURE(world.start());
        world.runErrand();
        EXPECT_TRUE(world.platform.files.documents[world.storedModule] == damaged) << "it was not downloaded";
    }
}

std::vector<Errand> errandsThatRead() {
    std::vector errands(std::begin(ERRANDS), std::end(ERRANDS));
    std::erase_if(errands, [](const Errand& errand) { return errand.module.empty(); });
    return errands;
}

INSTANTIATE_TEST_SUITE_P(, Faults, testing::ValuesIn(ERRANDS), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, ContentFaults, testing::ValuesIn(errandsThatRead()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace zok
