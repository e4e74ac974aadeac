#pragma once

#include "display/AssetManager.h"
#include "display/Stage.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace test {

/// An empty stage on a fake platform, with the app's fonts, and a user in front of it.
class StageTest : public testing::Test {
protected:
    StageTest() {
        for (const char* font : {"zok_40", "zok_60", "arial_50", "Helvetica"})
            assets.enqueue(platform::File::application(std::string("assets/textures/md/") + font + ".font"));
        assets.loadQueue({});
        user.settle();
    }

    FakePlatform platform;
    display::Stage stage;
    display::AssetManager assets{1, false, {}};
    Driver user{platform};
};

} // namespace test
