/*
 * Runs an asset manager against a scripted network and documents held in memory, and checks what
 * loads report, store and hold. The fixture's handler chooses each answer by address; load()
 * queues addresses and starts them, and the answers arrive once the test lets time pass with
 * settle() or wait(). Progress goes into one list of shares, so a test with several loads reads
 * them in a row or clears the list between.
 */
#include "support/StageTest.h"

#include <gmock/gmock.h>

namespace display {
namespace {

using platform::File;
using testing::ElementsAre;
using testing::Key;

const std::string CUT_OFF = test::pictureBytes(30, 20).substr(0, 40);

class Assets : public test::StageTest {
protected:
    Assets() {
        manager.setServer("http://zok.example");
        platform.network.handler = [this](const test::Request& request) {
            if (request.url.ends_with("missing.png"))
                return test::Response();
            // A connection that stalls, and then a slow one.
            if (request.url.ends_with("stalls-once.png"))
                return asked(request.url) == 1 ? test::Response::silence()
                                               : test::Response{test::pictureBytes(30, 20), SLOW_MS};
            // As a connection that closes early gives it: taken for the whole answer.
            if (request.url.ends_with("cut.png"))
                return test::Response{CUT_OFF};
            // Four mebibytes of pixels.
            if (request.url.starts_with("http://zok.example/big/"))
                return test::Response{test::pictureBytes(1024, 1024)};
            return test::Response{test::pictureBytes(30, 20)};
        };
    }

    static constexpr double SLOW_MS = 3000;

    // Matches the whole address, server included. The stalling case counts on a request being
    // listed before its handler runs, so that the first asking gives 1 and stalls.
    [[nodiscard]] std::ptrdiff_t asked(std::string_view url) const {
        return std::ranges::count(platform.network.requests, url, &test::Request::url);
    }

    void load(std::initializer_list<const char*> addresses) {
        for (const char* address : addresses)
            manager.enqueueUrl(address);
        manager.loadQueue({stage, [this](double share) { shares.push_back(share); }});
    }

    // Widths come out as pixels divided by 0.5: a picture 30 pixels wide measures 60.
    AssetManager manager{0.5, false, {File::documents("store/")}};
    std::vector<double> shares;
};

TEST_F(Assets, EveryLoadEndsAtExactlyOneAndNeverInsideTheCall) {
    load({});
    // Both addresses fail, yet each counts as half of the load: 0.5, then 1.
    load({"/missing.png", "not an address"});
    EXPECT_THAT(shares, ElementsAre());
    user.settle();
    EXPECT_THAT(shares, ElementsAre(1, 0.5, 1));

    shares.clear();
    load({"/a.png"});
    load({"/b.png"});
    // Purged before time passes, each of the two loads still reports one 1; that the picture is
    // absent shows that its load was ended and not finished.
    manager.purgeQueue();
    user.settle();
    EXPECT_THAT(shares, ElementsAre(1, 1));
    EXPECT_FALSE(manager.findTexture("/a.png"));
}

TEST_F(Assets, AFailedDownloadIsAskedForOnceMoreBeforeItsLoadIsOver) {
    load({"/stalls-once.png", "/missing.png", "/cut.png"});
    // Stops one second short of the slow second answer, which comes 3 seconds after the time-out.
    // By then the two quick failures have been asked for twice and counted.
    user.wait((platform::Network::TIMEOUT_MS + SLOW_MS) / 1000 - 1);
    EXPECT_THAT(shares, ElementsAre(1.0 / 3, 2.0 / 3)) << "before the second answer";
    user.settle();

    EXPECT_THAT(shares, ElementsAre(1.0 / 3, 2.0 / 3, 1));
    EXPECT_TRUE(manager.findRemoteTexture("/stalls-once.png"));
    EXPECT_TRUE(platform.files.documents.contains("store/stalls-once.png"));
    for (const char* url : {"http://zok.example/stalls-once.png", "http://zok.example/missing.png",
                            "http://zok.example/cut.png"})
        EXPECT_EQ(asked(url), 2) << url;
}

TEST_F(Assets, APurgeEndsTheSecondAskingToo) {
    constexpr double SECOND_ASKED_S = platform::Network::TIMEOUT_MS / 1000;
    // The first purge falls in the silent first asking, the second one second into the slow answer
    // to the second asking.
    for (const double purgedAfter : {SECOND_ASKED_S - 1, SECOND_ASKED_S + 1}) {
        SCOPED_TRACE(purgedAfter);
        AssetManager purged{0.5, false, {File::documents("store/")}};
        purged.setServer("http://zok.example");
        // Starts the count anew, since the handler stalls only on a count of 1.
        platform.network.requests.clear();
        purged.enqueueUrl("/stalls-once.png");
        purged.loadQueue({stage, [this](double share) { shares.push_back(share); }});
        user.wait(purgedAfter);
        purged.purgeQueue();
        // Long enough for a second asking and its answer to arrive, had the purge left either
        // going.
        user.wait(SECOND_ASKED_S + SLOW_MS / 1000);

        EXPECT_EQ(asked("http://zok.example/stalls-once.png"), purgedAfter < SECOND_ASKED_S ? 1 : 2);
        EXPECT_FALSE(purged.findRemoteTexture("/stalls-once.png"));
        EXPECT_FALSE(platform.files.documents.contains("store/stalls-once.png"));
    }
    EXPECT_THAT(shares, ElementsAre(1, 1));
}

TEST_F(Assets, DownloadsAreKeptByTheirWholePathAndNeverOutsideTheFolder) {
    std::vector<std::size_t> keptWhenShown;
    // The same path from another host is kept under hosts/ and that host's name; the path that
    // climbs out of the folder is not kept at all.
    for (const char* address : {"/x/a.png", "http://other.example/x/a.png", "/x/../../a.png"})
        manager.enqueueUrl(address);
    manager.loadQueue({stage, [&](double) { keptWhenShown.push_back(platform.files.documents.size()); }});
    user.settle();

    EXPECT_THAT(platform.files.documents,
                ElementsAre(Key("store/hosts/other.example/x/a.png"), Key("store/x/a.png")));
    EXPECT_EQ(manager.findRemoteTexture("/x/a.png").width(), 60);
    EXPECT_TRUE(manager.findTexture("a"));
    EXPECT_EQ(keptWhenShown.at(0), 0U) << "the picture was written in the frame that showed it";
}

TEST_F(Assets, AStoredPictureNeedsNoNetworkAndADamagedOneIsFetchedAgain) {
    // The stored picture is 5 pixels wide and the network's 30, so a width of 10 shows that the
    // stored one served.
    platform.files.documents = {{"store/kept.png", test::pictureBytes(5, 5)}, {"store/damaged.png", "noise"}};
    load({"/kept.png", "/damaged.png"});
    user.settle();

    EXPECT_EQ(platform.network.requests.size(), 1U);
    EXPECT_EQ(manager.findTexture("/kept.png").width(), 10);
    EXPECT_EQ(platform.files.documents["store/damaged.png"], test::pictureBytes(30, 20));
}

TEST_F(Assets, APictureCutOffIsNeitherShownNorKeptAndAStoredOneIsFetchedAgain) {
    platform.files.documents = {{"store/half.png", CUT_OFF}};
    load({"/cut.png", "/half.png"});
    user.settle();

    EXPECT_THAT(shares, ElementsAre(0.5, 1));
    EXPECT_FALSE(manager.findTexture("/cut.png"));
    EXPECT_FALSE(platform.files.documents.contains("store/cut.png"));
    EXPECT_EQ(manager.findTexture("/half.png").width(), 60);
    EXPECT_EQ(platform.files.documents["store/half.png"], test::pictureBytes(30, 20));
}

TEST_F(Assets, OnRequestTheFileOfAPictureIsKeptAsItCame) {
    load({"/before.png"});
    user.settle();
    manager.keepRemoteFiles();
    // Differs in size from what the network sends, so equal bytes below show that the stored file
    // was taken.
    platform.files.documents["store/stored.png"] = test::pictureBytes(7, 7);
    load({"/downloaded.png", "/stored.png", "/cut.png"});
    user.settle();

    EXPECT_FALSE(manager.findRemoteFile("/before.png"));
    EXPECT_FALSE(manager.findRemoteFile("/cut.png"));
    ASSERT_TRUE(manager.findRemoteFile("/downloaded.png") && manager.findRemoteFile("/stored.png"));
    EXPECT_EQ(*manager.findRemoteFile("/downloaded.png"), test::pictureBytes(30, 20));
    EXPECT_EQ(*manager.findRemoteFile("/stored.png"), test::pictureBytes(7, 7));
}

TEST_F(Assets, RemotePicturesThatNothingShowsAreHeldUpToABoundThoseAskedForLastFirst) {
    // Each big picture takes 4 MiB, so the bound of 12 MiB holds three.
    static_assert(AssetManager::REMOTE_PICTURE_BYTES == 3 * 4 * 1024 * 1024);
    for (const char* address : {"/big/a.png", "/big/b.png", "/big/c.png"}) {
        load({address});
        user.settle();
    }
    // Holding the texture keeps a outside the bound, so a stays besides three others.
    const Texture shown = manager.findRemoteTexture("/big/a.png");
    user.wait(AssetManager::RECENT_MS / 1000);
    // Asking by the bare name counts too: b becomes newer than c, so c gives way when d and e
    // arrive.
    EXPECT_TRUE(manager.findTexture("b"));
    for (const char* address : {"/big/d.png", "/big/e.png"}) {
        load({address});
        user.settle();
    }
    // Looking is itself an asking, so the order of the checks sets which picture goes next.
    const auto held = [&](const char* address) {
        return static_cast<bool>(manager.findRemoteTexture(address));
    };
    EXPECT_FALSE(held("/big/c.png"));
    for (const char* address : {"/big/a.png", "/big/b.png", "/big/d.png", "/big/e.png"})
        EXPECT_TRUE(held(address)) << address;

    // Beyond the bound, but each was asked for just now, and may be about to be shown.
    const std::size_t requests = platform.network.requests.size();
    load({"/big/c.png"});
    user.settle();
    // b is asked for first and so is the oldest when the next wait is over: of b, c, d and e, 16
    // MiB together, it is the one dropped.
    for (const char* address : {"/big/b.png", "/big/c.png", "/big/d.png", "/big/e.png"})
        EXPECT_TRUE(held(address)) << address;
    EXPECT_EQ(platform.network.requests.size(), requests) << "the stored copy serves";

    // Once none has been asked for lately, the bound holds again, with no other picture to make room for.
    user.wait(AssetManager::RECENT_MS / 1000);
    EXPECT_FALSE(held("/big/b.png"));
    for (const char* address : {"/big/a.png", "/big/c.png", "/big/d.png", "/big/e.png"})
        EXPECT_TRUE(held(address)) << address;
}

TEST_F(Assets, AStoreForGoodHoldsEveryRemotePicture) {
    manager.holdEveryRemotePicture();
    // Sixteen mebibytes, beyond the usual 12, and each picture goes unasked for long enough to be
    // dropped otherwise.
    for (const char* address : {"/big/a.png", "/big/b.png", "/big/c.png", "/big/d.png"}) {
        load({address});
        user.wait(AssetManager::RECENT_MS / 1000);
    }
    for (const char* address : {"/big/a.png", "/big/b.png", "/big/c.png", "/big/d.png"})
        EXPECT_TRUE(manager.findRemoteTexture(address)) << address;
}

TEST_F(Assets, TheLargePicturesOfAFolderAreNotDecodedBeforeTheyAreDrawn) {
    manager.enqueue(File::application("assets/textures/md"));
    load({});
    user.settle();
    EXPECT_EQ(manager.getTexture("news_def").width(), 1280);
    EXPECT_EQ(manager.getTexture("logo").width(), 2 * 220);
    EXPECT_LE(platform.pictures.longestDecodedSide, Atlas::LARGEST_SIDE);

    manager.enqueue(File::application("assets/textures/md/news_def.png"));
    load({});
    user.settle();
    EXPECT_GT(platform.pictures.longestDecodedSide, Atlas::LARGEST_SIDE)
        << "a file by itself is decoded at once";
}

TEST_F(Assets, ADownloadNeverReplacesATextureOfTheAppsOwn) {
    manager.enqueue(File::application("assets/textures/sd"));
    load({"/logo.png"});
    user.settle();

    EXPECT_EQ(manager.getTexture("logo").width(), 220);
    EXPECT_EQ(manager.findRemoteTexture("/logo.png").width(), 60);
    // Remote pictures are matched by their path, so a shared file name is not enough.
    EXPECT_FALSE(manager.findRemoteTexture("/other/logo.png"));
}

} // namespace
} // namespace display
