#pragma once

#include <filesystem>

#include "engine/ui/ui_system.hpp"
#include "model/economy_fixture.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "refdata/object_pool.hpp"
#include "scene/effects/scene_effects.hpp"
#include "ui/framework/window_components.hpp"
#include "ui/framework/window_mgr.hpp"

namespace pawtel {

// The economy's small world with the game's shipped interface templates and string tables on
// top. A test that needs more wiring before the game starts (hooks a camera would give, more
// window kinds) adds it in InstallBeforeStart.
class ShippedInterfaceTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        previousRoot_ = LocalAssetMgr::Root();
        LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
        UiSystem::Instance().ResetForTest();
        RegisterWindowComponents();
        // The templates' spinning and flickering decorations.
        RegisterSceneEffects();
        WindowRequests::SetHandler(&WindowMgr::Instance());
        InstallBeforeStart();
        ObjectPool::Instance().Init();
        StartGame();
    }
    void TearDown() override {
        LocalAssetMgr::SetRoot(previousRoot_);
        EconomyTest::TearDown();
    }

    virtual void InstallBeforeStart() {}

  private:
    std::filesystem::path previousRoot_;
};

}  // namespace pawtel
