/*
 * Checks that the music, sound and vibration switches are on by default, survive a restart, and
 * that vibration obeys its switch. Pulses go to a counting haptics service, so a muted pulse shows
 * as a count that stays at 0.
 */
#include "progression/settings_mgr.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "core/local_save.hpp"
#include "core/singleton.hpp"
#include "engine/services/services.hpp"
#include "engine/services/store.hpp"

namespace pawtel {
namespace {

class CountingHaptics : public Haptics {
  public:
    void Play(HapticKind) override { ++pulses; }
    int pulses = 0;
};

class SettingsMgrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SingletonRegistry::ResetForTest();
        Services::SetStore(&store_);
        Services::SetHaptics(&haptics_);
    }
    void TearDown() override {
        // The singletons go first, while the store and haptics they may use are still installed.
        SingletonRegistry::ResetForTest();
        Services::SetStore(nullptr);
        Services::SetHaptics(nullptr);
    }

    MemoryStore store_;
    CountingHaptics haptics_;
};

TEST_F(SettingsMgrTest, PulsesFollowTheStoredSwitch) {
    struct Case {
        std::optional<bool> stored;
        bool on;
    };
    // With nothing stored the switch counts as on, so only an explicit false silences the pulse.
    const Case cases[] = {{std::nullopt, true}, {true, true}, {false, false}};
    for (const Case& c : cases) {
        // Removes the value the previous case stored; without this a case that stores nothing
        // would not test the default.
        LocalSave::ResetForTest();
        if (c.stored) {
            LocalSave::SetBool(SaveKeys::OPEN_VIRATE, *c.stored);
        }
        SettingsMgr::Instance().Init();
        haptics_.pulses = 0;
        SettingsMgr::Instance().PlayVibrate(HapticKind::LightImpact);
        EXPECT_EQ(SettingsMgr::Instance().OpenVirate(), c.on);
        EXPECT_EQ(haptics_.pulses, c.on ? 1 : 0);
        EXPECT_TRUE(SettingsMgr::Instance().OpenMusic());
        EXPECT_TRUE(SettingsMgr::Instance().OpenSound());
    }
}

TEST_F(SettingsMgrTest, SwitchesAreKept) {
    SettingsMgr::Instance().Init();
    SettingsMgr::Instance().SetOpenMusic(false);
    SettingsMgr::Instance().SetOpenVirate(false);
    SettingsMgr::Instance().SetOpenSound(false);
    // Flush must come before the reset, because Load brings back only what reached the store.
    LocalSave::Flush();
    SingletonRegistry::ResetForTest();
    LocalSave::Load();
    SettingsMgr::Instance().Init();
    EXPECT_FALSE(SettingsMgr::Instance().OpenMusic());
    EXPECT_FALSE(SettingsMgr::Instance().OpenVirate());
    EXPECT_FALSE(SettingsMgr::Instance().OpenSound());
    SettingsMgr::Instance().PlayVibrate(HapticKind::LightImpact);
    EXPECT_EQ(haptics_.pulses, 0);
}

}  // namespace
}  // namespace pawtel
