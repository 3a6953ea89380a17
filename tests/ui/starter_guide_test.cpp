#include <gtest/gtest.h>

#include <string>

#include "core/save_keys.hpp"
#include "model/economy_fixture.hpp"
#include "ui/hud/starter_guide.hpp"

namespace pawtel {
namespace {

using Pointer = StarterGuide::Pointer;

class StarterGuideTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartGame();
    }

    bool BothDone(const StarterGuide& guide) {
        return guide.IsDone(Pointer::Collect) && guide.IsDone(Pointer::Room);
    }
    std::string StoredPointers() {
        return Stored(std::string(SaveKeys::POINTER_COLLECT_DONE)) + " " +
               Stored(std::string(SaveKeys::POINTER_ROOM_DONE));
    }
};

// How a save had been played before the pointers existed.
enum class Played { RoomOpen, NextWorld };

class StarterGuideOldSave : public StarterGuideTest, public ::testing::WithParamInterface<Played> {};

// A save made before the pointers existed has no word on them: one that has played already is
// not shown them, and the choice is stored.
TEST_P(StarterGuideOldSave, CountsThePointersDone) {
    if (GetParam() == Played::RoomOpen) {
        ASSERT_TRUE(Floor(1).TryUnlock(false, false));
    } else {
        FactoryMgr::Instance().SetCurWorldID(101);
    }
    Quit();
    Restart();
    StarterGuide guide;
    EXPECT_TRUE(BothDone(guide));
    LocalSave::Flush();
    EXPECT_EQ(StoredPointers(), "1 1");
}

INSTANTIATE_TEST_SUITE_P(Played, StarterGuideOldSave, ::testing::Values(Played::RoomOpen, Played::NextWorld));

// A new game stores its pointers as still to show before its first room opens, so a restart
// after that room keeps them; a pointer done stays done.
TEST_F(StarterGuideTest, ANewGameKeepsItsPointersAcrossARestartUntilEachIsDone) {
    {
        StarterGuide guide;
        EXPECT_FALSE(guide.IsDone(Pointer::Collect));
        EXPECT_EQ(guide.Current(), Pointer::None) << "nothing to point at before the first room";
    }
    ASSERT_TRUE(Floor(1).TryUnlock(false, false));
    Factory(1).AddCoin(20.0);
    Quit();
    Restart();
    StarterGuide guide;
    EXPECT_FALSE(guide.IsDone(Pointer::Collect));
    EXPECT_FALSE(guide.IsDone(Pointer::Room));
    EXPECT_EQ(guide.Current(), Pointer::Collect);
    guide.Done(Pointer::Collect);
    Wallet().SetGold(1e9);
    EXPECT_EQ(guide.Current(), Pointer::Room) << "the coin is still there, but the collect pointer is done";
    Quit();
    Restart();
    StarterGuide again;
    EXPECT_EQ(again.Current(), Pointer::Room);
    EXPECT_EQ(StoredPointers(), "1 0");
    ASSERT_TRUE(Floor(1).TryUpgrade());
    again.Update();
    EXPECT_TRUE(again.IsDone(Pointer::Room)) << "a room past its first level needs no pointer";
}

}  // namespace
}  // namespace pawtel
