/*
 * Checks the app's sound manager against a fake audio device. The fixture registers two sounds
 * under the server's paths and sets a global volume of 0.8. Each successful start adds a FakeSound
 * to `started`, in order, and a test ends one by hand or lets time pass to see which playing the
 * manager still follows.
 */
#include "zok/utils/sounds/SoundManager.h"

#include "zok/ModelFixture.h"

namespace zok {
namespace {

using platform::SoundTransform;

class SoundManagerTest : public ModelFixture {
protected:
    SoundManagerTest() {
        sounds.addSound("owl", "/files/owl.mp3");
        sounds.addSound("wolf", "/files/wolf.mp3");
        sounds.setGlobalVolume(0.8);
    }

    SoundManager& sounds = AppModel::sounds();
    std::vector<std::shared_ptr<test::FakeSound>>& started = platform.audio.sounds;
};

TEST_F(SoundManagerTest, PlaysFromTheServerAtTheGlobalVolume) {
    sounds.playSound("owl", 0.2, 1, -1);
    EXPECT_EQ(started.at(0)->url, "http://zok.test/files/owl.mp3");
    // The global 0.8 is used, not the 0.2 passed in; the pan of -1 is kept until a new global
    // volume sets it to 0.
    EXPECT_EQ(started.at(0)->transform, (SoundTransform{0.8, -1}));
    sounds.setGlobalVolume(0.5);
    EXPECT_EQ(started.at(0)->transform, (SoundTransform{0.5, 0}));
}

TEST_F(SoundManagerTest, AnUnknownSoundABusyDeviceAndAQuickRepeatPlayNothing) {
    sounds.playSound("lynx");
    platform.audio.hasFreeChannel = false;
    sounds.playSound("wolf");
    EXPECT_FALSE(sounds.soundIsPlaying("lynx") || sounds.soundIsPlaying("wolf"));
    // Asking for the volume of a sound that is not playing is an error, not a zero.
    EXPECT_THROW(static_cast<void>(sounds.getSoundVolume("wolf")), std::logic_error);

    platform.audio.hasFreeChannel = true;
    // With the last argument true, a repeat 399 ms after the start is ignored, and one at 400 ms
    // plays.
    for (const auto& [pause, count] : {std::pair{0, 1U}, {399, 1U}, {1, 2U}}) {
        platform.advance(pause);
        sounds.playSound("owl", 1, 1, 0, true);
        EXPECT_EQ(started.size(), count);
    }
}

TEST_F(SoundManagerTest, TellsOfTheEndOfTheLatestPlayingOnly) {
    std::vector<std::string> ended;
    const auto onFinished = [&](base::Event& event) {
        // The sound still counts as playing while its end is announced, and the listener may stop
        // it from within the event.
        EXPECT_TRUE(sounds.soundIsPlaying("owl"));
        sounds.stopSound(ended.emplace_back(event.dataAs<std::string>()));
    };
    sounds.addEventListener(SoundManager::SOUND_FINISHED, {scope, onFinished});
    sounds.playSound("owl");
    sounds.playSound("owl");
    // The first owl was replaced by the second, so its end must not be taken for the end of the
    // sound now playing.
    started.at(0)->finish();
    EXPECT_TRUE(ended.empty());
    started.at(1)->finish();
    EXPECT_THAT(ended, testing::ElementsAre("owl"));
    EXPECT_FALSE(sounds.soundIsPlaying("owl"));
}

TEST_F(SoundManagerTest, ACrossFadeEndsTheOldSoundAndOutlastsTheStoppingOfTheNew) {
    sounds.playSound("owl");
    sounds.crossFade("owl", "wolf", 2);
    user.wait(1);
    // Halfway through the two seconds the volume has fallen from 0.8 to half, 0.4.
    EXPECT_NEAR(started.at(0)->transform.volume, 0.4, 0.02);
    // Stopping the new sound must leave the old one's fade running, or owl would play on.
    sounds.stopSound("wolf");
    user.wait(1.1);
    EXPECT_FALSE(started.at(0)->playing || started.at(1)->playing);
}

} // namespace
} // namespace zok
