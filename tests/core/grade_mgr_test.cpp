#include "core/grade_mgr.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "core/local_save.hpp"
#include "core/singleton.hpp"
#include "engine/services/services.hpp"
#include "engine/services/store.hpp"

namespace pawtel {
namespace {

// The grade is read from the key a save holds it under; a save without one plays at grade 1.
TEST(GradeMgrTest, ReadsTheStoredGradeAndStartsNewPlayersAtOne) {
    struct Case {
        std::vector<StoreEntry> stored;
        int grade;
    };
    for (const Case& saved : {Case{{}, 1}, Case{{{"Grade", StoreKind::Int, "3"}}, 3}}) {
        SingletonRegistry::ResetForTest();
        MemoryStore store;
        ASSERT_TRUE(store.Commit(saved.stored));
        Services::SetStore(&store);
        LocalSave::Load();
        GradeMgr::Instance().Init();
        EXPECT_EQ(GradeMgr::Instance().Grade(), saved.grade);
        SingletonRegistry::ResetForTest();
        Services::SetStore(nullptr);
    }
}

}  // namespace
}  // namespace pawtel
