/*
 * Follows the ringtone page from listening to taking one, with faked sound, files and device.
 * Tapping a row plays and selects it, and a tap on the arrow of the selected row downloads it, or
 * opens the mail form on iOS and Windows. The tests watch which sounds play, what was written, and
 * whether the gift was spent, which may happen only after a successful write. Several of them
 * place their taps and checks by the latency or write time they set.
 */
#include "journeys/gifts/GiftsTest.h"
#include "zok/view/Design.h"

namespace zok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr const char* OWL = "/files/ringtones/puszczyk.mp3";
constexpr const char* ARROW = "borderBtnArrowBlack";
constexpr const char* STOP_ICON = "gifts_stop_sound_ico";

class Ringtones : public test::GiftsTest {
protected:
    using GiftsTest::GiftsTest;

    /// The file names of what is being heard.
    std::vector<std::string> heard() {
        // Sounds that were stopped or have ended stay in the list, so the playing flag decides.
        // One name in the result therefore proves that the earlier sound was stopped.
        std::vector<std::string> names;
        for (const auto& sound : platform.audio.sounds) {
            if (sound->playing)
                names.emplace_back(base::afterLast(sound->url, "/"));
        }
        return names;
    }

    void expectMailForm() {
        startAt("GiftsRingtones");
        take("Puszczyk");
        user.settle();
        EXPECT_EQ(page(), "/ShareRingtonePage");
        EXPECT_EQ(mainParameters().get("id"), "2");
        // Where the mail form takes over, the app must neither fetch the sound itself nor spend
        // the gift.
        EXPECT_EQ(server.requestCount(OWL), 0);
        EXPECT_TRUE(hasBonus());
    }
};

class RingtonesOnIos : public Ringtones {
protected:
    RingtonesOnIos() : Ringtones({.system = test::System::Ios}) {}
};

TEST_F(Ringtones, OnePlaysAtATimeAndCanBeStoppedAndReplayed) {
    startAt("Gifts");
    tapAndSettle("DZWONKI");
    // On a row not yet selected the right end only starts the sound; the empty savedFiles at the
    // end confirms that nothing was downloaded.
    tapRightEnd("Kukułka");
    EXPECT_THAT(heard(), ElementsAre("kukulka.mp3"));
    user.tap("Puszczyk");
    EXPECT_THAT(heard(), ElementsAre("puszczyk.mp3"));
    user.tap("Puszczyk");
    EXPECT_THAT(heard(), IsEmpty());
    // Stopping by a tap also deselects the row, so its arrow goes.
    EXPECT_FALSE(user.findImage(ARROW));

    user.tap("Wilk");
    // The last sound in the list is Wilk's. Ending by itself, unlike a tap, leaves the row
    // selected: the stop icon goes, the arrow stays, and the next tap replays.
    platform.audio.sounds.back()->finish();
    EXPECT_FALSE(user.findImage(STOP_ICON));
    EXPECT_TRUE(user.findImage(ARROW));
    user.tap("Wilk");
    EXPECT_THAT(heard(), ElementsAre("wilk.mp3"));
    EXPECT_TRUE(user.findImage(STOP_ICON));

    goBack();
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(savedFiles(), IsEmpty());
}

TEST_F(Ringtones, ADonorSavesOneAndIsTakenHome) {
    server.setResponse(OWL, {mp3Bytes()});
    startAt("GiftsRingtones");
    take("Puszczyk");
    user.wait(2);
    EXPECT_THAT(savedFiles(), ElementsAre(Pair("Ringtones/zok/puszczyk.mp3", mp3Bytes())));
    EXPECT_TRUE(seesMessage("SAVE_RINGTONE_SUCCESS"));
    // Saving does not interrupt the sound, which plays on while the message shows.
    EXPECT_THAT(heard(), ElementsAre("puszczyk.mp3"));
    EXPECT_FALSE(hasBonus());
    user.wait(1);
    EXPECT_EQ(page(), "/MainPage");
}

TEST_F(RingtonesOnIos, TakingOneOpensTheMailForm) {
    expectMailForm();
}

TEST_F(Ringtones, OnWindowsTakingOneOpensTheMailForm) {
    // Has to be set before the app starts inside expectMailForm.
    platform.device.description.manufacturer = "Microsoft Windows";
    expectMailForm();
}

TEST_F(Ringtones, AFailedDownloadIsSilentAndAFailedWriteIsReported) {
    startAt("GiftsRingtones");
    // One sound gets no answer at all, the other a login page in place of the file. Neither shows
    // a message.
    for (const auto& [name, path, answer] :
         {std::tuple<const char*, std::string, platform::Bytes>{"Puszczyk", OWL, std::nullopt},
          {"Kukułka", "/files/ringtones/kukulka.mp3", "\n<html>Zaloguj się do Wi-Fi</html>"}}) {
        server.setResponse(path, {answer});
        take(name);
        user.settle();
        EXPECT_EQ(overPage(), "") << name;
    }

    // Here the sound arrives whole and only the write fails, which is reported but leaves the gift
    // and the page as they were.
    platform.files.writes.failAll = true;
    take("Wilk");
    user.settle();
    EXPECT_TRUE(seesMessage("SEND_RINGTONE_ERROR"));
    user.wait(5);
    EXPECT_THAT(savedFiles(), IsEmpty());
    EXPECT_TRUE(hasBonus());
    EXPECT_EQ(page(), "/GiftsRingtones");
}

TEST_F(Ringtones, ASaveIsToldAndCostsTheGiftOnlyOnceItIsWritten) {
    constexpr double WRITE_SECONDS = 1;
    platform.files.laterWriteMs = 1000 * WRITE_SECONDS;
    server.setResponse(OWL, {mp3Bytes()});
    startAt("GiftsRingtones");
    // Selected once, outside the loop, because another tap on the name would stop the sound and
    // take the arrow away.
    user.tap("Puszczyk");
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "a failed write" : "a write");
        platform.files.writes.failAll = fails;
        tapRightEnd("Puszczyk");
        user.wait(WRITE_SECONDS / 2);
        // Half a second into a write of one second: this tap must start nothing, and neither
        // message nor file may be there yet.
        tapRightEnd("Puszczyk");
        EXPECT_EQ(overPage(), "");
        EXPECT_THAT(savedFiles(), IsEmpty());
        user.wait(WRITE_SECONDS);
        EXPECT_TRUE(seesMessage(fails ? "SEND_RINGTONE_ERROR" : "SAVE_RINGTONE_SUCCESS"));
        EXPECT_EQ(savedFiles().size(), fails ? 0 : 1);
        // The gift survives the failed write and is spent by the successful one.
        EXPECT_EQ(hasBonus(), fails);
        user.wait(5);
    }
    // One request for each turn, so the taps during a write asked for nothing.
    EXPECT_EQ(server.requestCount(OWL), 2);
}

TEST_F(Ringtones, AUserWhoMovesOnGetsTheRingtoneAndIsNotTakenHome) {
    // It arrives before the page is left, during the slide out, and after it.
    for (const double latencyMs : {20, 700, 3000}) {
        SCOPED_TRACE(latencyMs);
        // Removes the file of the previous turn, so the count of 1 below belongs to this one.
        platform.files.documents.clear();
        server.setResponse(OWL, {mp3Bytes(), latencyMs});
        startAt("GiftsRingtones");
        // The previous turn spent the gift. It is given back in the running app and saved, since
        // hasBonus reads the stored data.
        AppModel::appData()->hasBonus = true;
        AppModel::appData()->save();
        take("Puszczyk");
        user.wait(0.5);
        openPage("Gifts");
        // Outlasts the slowest answer and the time after which a save would have led home.
        user.wait(8);
        EXPECT_EQ(savedFiles().size(), 1);
        EXPECT_FALSE(hasBonus());
        EXPECT_EQ(page(), "/Gifts");
    }
}

TEST_F(Ringtones, ItemsWithoutASoundSaveNothingAndTheOthersWork) {
    // Backslashes separate folders just as slashes do, so the second sound may only become x.mp3.
    // An item inside a group counts like the others.
    publish("ringtones", R"(
        <item/>
        <item><name>Niemy</name></item>
        <item><name>Zbieg</name><content><sound><file>/s/..\..\x.mp3</file></sound></content></item>
        <group><item><name>Cały</name><content><sound><file>/s/ok.mp3</file></sound></content></item></group>)");
    for (const char* path : {R"(/s/..\..\x.mp3)", "/s/ok.mp3"})
        server.setResponse(path, {mp3Bytes()});
    startAt("GiftsRingtones");
    take("Niemy");
    user.wait(5);
    // Has to be checked before the two good sounds, which spend the gift.
    EXPECT_TRUE(hasBonus());
    for (const char* name : {"Zbieg", "Cały"}) {
        open("GiftsRingtones");
        take(name);
        user.wait(5);
    }
    EXPECT_THAT(savedFiles(), ElementsAre(Pair("Ringtones/zok/ok.mp3", mp3Bytes()),
                                          Pair("Ringtones/zok/x.mp3", mp3Bytes())));
}

} // namespace
} // namespace zok
