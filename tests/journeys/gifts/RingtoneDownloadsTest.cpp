/*
 * Checks what saving a ringtone leaves behind: the file in the documents folder, its name, the
 * message, the number of requests and the donor's gift. Each test sets the server's answer for a
 * sound address, takes the ringtone through its row, and lets time pass before it looks.
 * Incomplete or foreign answers must change nothing, so that the gift is still there for another
 * try.
 */
#include "journeys/gifts/GiftsTest.h"
#include "support/FakeFiles.h"

namespace zok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

constexpr const char* OWL = "/files/ringtones/puszczyk.mp3";

class RingtoneDownloads : public test::GiftsTest {
protected:
    static std::string servedOwl() { return *test::fileOnDisk(std::string(ZOK_SERVER_FOLDER) + OWL); }

    // Nothing taken means no file, the gift kept, no message on top and the same page, so the user
    // can simply try again.
    void expectNothingTaken(const std::string& what) {
        EXPECT_THAT(savedFiles(), IsEmpty()) << what;
        EXPECT_TRUE(hasBonus()) << what;
        EXPECT_EQ(overPage(), "") << what;
        EXPECT_EQ(page(), "/GiftsRingtones") << what;
    }
};

TEST_F(RingtoneDownloads, OnlyAWholeSoundIsSavedAndCostsTheGift) {
    const std::string owl = servedOwl();
    const std::pair<std::string, const char*> answers[] = {
        {"ID3<html><body>Wi-Fi</body>\n", "a login page that begins like a tag"},
        {owl.substr(0, owl.size() / 2), "a connection closed halfway"},
        {owl.substr(0, owl.size() - 1), "the last byte missing"},
    };
    startAt("GiftsRingtones");
    for (const auto& [answer, what] : answers) {
        server.setResponse(OWL, {answer});
        take("Puszczyk");
        user.wait(5);
        expectNothingTaken(what);
    }

    server.answerNormally();
    // The row is still selected after the failures, so the arrow alone starts the new try.
    tapRightEnd("Puszczyk");
    user.settle();
    EXPECT_TRUE(seesMessage("SAVE_RINGTONE_SUCCESS"));
    ASSERT_THAT(savedFiles(), ElementsAre(Key("Ringtones/zok/puszczyk.mp3")));
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary file.
    EXPECT_TRUE(savedFiles().begin()->second == owl) << "not the file as it was served";
    EXPECT_FALSE(hasBonus());
}

TEST_F(RingtoneDownloads, TheFileIsNamedByTheAddresssPathAsFarAsThatCanNameAFile) {
    const std::string longName = std::string(197, 'k') + ".mp3";
    // The query is dropped, escapes are decoded, and only the last non-empty part of the result
    // counts, so an escaped slash cannot lead out of the folder. The long name has 201 characters
    // and loses one k, which makes 200 with the extension intact. A name with nothing usable left
    // becomes zok.mp3.
    const std::pair<std::string, std::string> sounds[] = {
        {"/r/kukulka.mp3?v=2", "kukulka.mp3"},
        {"/r/%C5%BCaba%20zielona.mp3", "żaba zielona.mp3"},
        {"/r/..%2F..%2Fevil.mp3", "evil.mp3"},
        {"/r/wilk.mp3/", "wilk.mp3"},
        {"/r/" + longName, std::string(196, 'k') + ".mp3"},
        {"/r/%00", "zok.mp3"},
    };
    std::string items;
    for (std::size_t row = 0; row < std::size(sounds); ++row) {
        items += base::concat("<item><name>Dzwonek ", row, "</name><content><sound><file>", sounds[row].first,
                              "</file></sound></content></item>");
        server.setResponse(std::string(base::beforeFirst(sounds[row].first, "?")), {mp3Bytes()});
    }
    publish("ringtones", items);
    start();
    for (std::size_t row = 0; row < std::size(sounds); ++row) {
        const auto& [address, name] = sounds[row];
        open("GiftsRingtones");
        take(base::concat("Dzwonek ", row));
        user.wait(1);
        EXPECT_TRUE(seesMessage("SAVE_RINGTONE_SUCCESS")) << address;
        EXPECT_TRUE(savedFiles().contains("Ringtones/zok/" + name)) << address;
    }
    // All six names differ, so an equal count shows that no file was overwritten and none was
    // added.
    EXPECT_EQ(savedFiles().size(), std::size(sounds));
}

TEST_F(RingtoneDownloads, TapsOnARingtoneOnItsWayAreOneRequestAndOneMessage) {
    server.setResponse(OWL, {mp3Bytes(), 2000});
    startAt("GiftsRingtones");
    take("Puszczyk");
    user.wait(0.5);
    // The answer takes 2 seconds; the repeated taps come at 0.5 and 1.5 seconds, both while it is
    // on its way.
    tapRightEnd("Puszczyk");
    user.wait(1);
    tapRightEnd("Puszczyk");
    user.wait(1);
    EXPECT_TRUE(seesMessage("SAVE_RINGTONE_SUCCESS"));
    user.wait(0.6);
    EXPECT_TRUE(seesMessage("SAVE_RINGTONE_SUCCESS")) << "a second message would have come by now";
    EXPECT_EQ(server.requestCount(OWL), 1);

    // Once it has arrived, or when the app that asked has ended, it can be taken again.
    for (const bool endFirst : {false, true}) {
        startAt("GiftsRingtones");
        take("Puszczyk");
        // The first request is still unanswered when the app starts anew, and it must not block
        // the second.
        if (endFirst)
            startAt("GiftsRingtones"), take("Puszczyk");
        user.wait(3);
        // The count runs on across starts: 1 from above, 1 from the first turn, and 2 from the
        // turn that asks twice.
        EXPECT_EQ(server.requestCount(OWL), endFirst ? 4 : 2);
        EXPECT_TRUE(seesMessage("SAVE_RINGTONE_SUCCESS"));
    }
}

} // namespace
} // namespace zok
