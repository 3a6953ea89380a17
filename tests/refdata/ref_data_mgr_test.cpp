/*
 * Loads complete sets of tables through the table manager, either spread over frames by a routine
 * or in one call, and checks the order, the log and the records that result. Tables are read from
 * the refdata folder under the resource root, which is a temporary directory until a test points
 * it at the shipped resources. The records live in static caches, so the fixture clears them
 * before and after each test.
 */
#include "refdata/ref_data_mgr.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/co_delegator.hpp"
#include "core/singleton.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"
#include "refdata/ref_boost.hpp"
#include "refdata/ref_floor.hpp"
#include "refdata/ref_map.hpp"
#include "refdata/ref_room_kind.hpp"
#include "refdata/ref_tip_news.hpp"
#include "refdata/ref_world.hpp"
#include "temp_resource_root.hpp"

namespace pawtel {
namespace {

using ::testing::ElementsAre;

// The order in which the tables must load, and also how many there are: the shipped-tables test
// expects one info line per entry. A table added to the manager has to be added here at its place
// in the load order.
const char* const TABLE_ORDER[] = {"floor",       "product", "units",    "world",   "map",   "ceo",
                                   "ceoskill",    "boost",   "shop",     "mission", "spin",  "upgrade",
                                   "achievement", "tipgift", "tipguide", "tipnews", "adcap", "roomkind"};

class RefDataMgrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SingletonRegistry::ResetForTest();
        Scene::ResetForTest();
        RefDataMgr::ClearAll();
    }
    void TearDown() override {
        RefDataMgr::ClearAll();
        SingletonRegistry::ResetForTest();
        Scene::ResetForTest();
    }

    // Runs Init through CoDelegator; returns how many table end lines each frame added.
    std::vector<size_t> RunInit() {
        const RoutineId id = CoDelegator::Instance().StartRoutine(RefDataMgr::Instance().Init());
        std::vector<size_t> endLinesPerFrame;
        // Counted after the routine has started, so lines logged during the start belong to no
        // frame.
        size_t seen = sink_.Count("end !!! cnt:");
        // The limit keeps a routine that never finishes from hanging the test; the check after the
        // loop then fails instead.
        for (int frame = 0; frame < 200 && CoDelegator::Instance().IsRunning(id); ++frame) {
            CoDelegator::Instance().TickRoutines(1.0f / 60.0f, 1.0f / 60.0f);
            const size_t now = sink_.Count("end !!! cnt:");
            // The count is a running total, so the difference is what this frame added: 3 before
            // and 4 now means one table.
            endLinesPerFrame.push_back(now - seen);
            seen = now;
        }
        EXPECT_FALSE(CoDelegator::Instance().IsRunning(id));
        return endLinesPerFrame;
    }

    // Leaves out the errors logged for absent files, so the sequence of progress lines can be
    // compared exactly.
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> lines;
        for (const RecordingLogSink::Entry& entry : sink_.entries) {
            if (entry.level == LogLevel::Info) {
                lines.push_back(entry.line);
            }
        }
        return lines;
    }

    TempResourceRoot root_;
    RecordingLogSink sink_;
    ScopedLogSink scope_{&sink_};
};

TEST_F(RefDataMgrTest, InitLoadsTheTablesInOrderOnePerStep) {
    // The first line is a title, the second holds the column names, and records start on the
    // third.
    root_.Write("refdata/floor.txt", "floors\nFloorID\tFloorName\n1\tSALON\n2\tCLINIC\n");
    root_.Write("refdata/tipnews.txt", "news\nIndex\tTitle\tDesc\n4\tHello\tWorld\n");

    const std::vector<size_t> perFrame = RunInit();

    std::vector<std::string> expected = {"RefDataMgr Init Start!!!"};
    for (const char* table : TABLE_ORDER) {
        // Only these two files exist; every other table still reports its end, with a count of 0.
        const int count = std::string(table) == "floor" ? 2 : std::string(table) == "tipnews" ? 1 : 0;
        expected.push_back("LoadTable:<" + std::string(table) + "> end !!! cnt:" + std::to_string(count));
    }
    expected.push_back("RefDataMgr Init End!!!");
    EXPECT_EQ(InfoLines(), expected);
    for (size_t added : perFrame) {
        EXPECT_LE(added, 1u) << "one table per resumable step";
    }
    EXPECT_EQ(RefDataMgr::pendings, 0);
    EXPECT_EQ(RefFloor::cacheMap.size(), 2u);
    EXPECT_EQ(RefTipNews::GetRef(4)->Title, "Hello");
}

TEST_F(RefDataMgrTest, BrokenTablesDoNotStopTheLoad) {
    // A title without column names gives no records, yet the table still reports its end.
    root_.Write("refdata/world.txt", "worlds only\n");
    root_.Write("refdata/map.txt", "maps\nIndex\tShowZoo\tFactoryType\n1\tyes\tDog\n2\tTrue\tCat\n");
    root_.Write("refdata/boost.txt",
                "boosts\nIndex\tBoostType\tMultiple\tTime\tIconStr\n3\tBoost_x4\t4\t600\tx4\n");

    RefDataMgr::Instance().LoadAllNow();

    EXPECT_TRUE(sink_.Contains("Failed Load_RefData from refdata/floor"));
    EXPECT_TRUE(sink_.Contains("LoadTable:<world> end !!! cnt:0"));
    EXPECT_TRUE(sink_.Contains("LoadTable:<map> end !!! cnt:2"));
    EXPECT_TRUE(sink_.Contains("表\"RefMap\"：第3行第MapName列数据填写错误: "));
    EXPECT_TRUE(sink_.Contains("表\"RefMap\"：第3行第ShowZoo列数据填写错误: yes"));
    EXPECT_TRUE(
        sink_.Contains("字段名FactoryType:填写错误 FactoryType枚举不存在Cat这个值, 将返回一个默认值"));
    EXPECT_TRUE(RefMap::GetRef(2)->ShowZoo);
    EXPECT_EQ(RefBoost::GetRef(3)->BoostType, BoostType::Boost_x4);
    EXPECT_EQ(RefBoost::GetRef(3)->Time, 600);

    sink_.Clear();
    // Both tables ended up empty, so each lookup returns null and adds exactly one error.
    EXPECT_EQ(RefFloor::GetRef(1), nullptr);
    EXPECT_EQ(RefWorld::GetRef(100), nullptr);
    EXPECT_THAT(sink_.entries.size(), 2u);
    EXPECT_TRUE(sink_.Contains("error RefFloor key:1"));
    EXPECT_EQ(RefDataMgr::pendings, 0);
}

TEST_F(RefDataMgrTest, LoadingAgainReplacesTheTables) {
    root_.Write("refdata/floor.txt", "floors\nFloorID\n1\n2\n");
    RefDataMgr::Instance().LoadAllNow();
    // The second file shares no key with the first: merging would leave 1, 2 and 3, replacing
    // leaves only 3.
    root_.Write("refdata/floor.txt", "floors\nFloorID\n3\n");
    RefDataMgr::Instance().LoadAllNow();
    std::vector<int> keys;
    for (const auto& [key, record] : RefFloor::cacheMap) {
        keys.push_back(key);
    }
    EXPECT_THAT(keys, ElementsAre(3));
}

// The shipped tables must load without a single complaint.
TEST_F(RefDataMgrTest, ShippedTablesLoadCleanly) {
    LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
    RefDataMgr::Instance().LoadAllNow();
    for (const RecordingLogSink::Entry& entry : sink_.entries) {
        EXPECT_EQ(entry.level, LogLevel::Info) << entry.line;
        // Catches an empty table. A count such as 10 passes, since "cnt:10" does not contain
        // "cnt:0".
        EXPECT_EQ(entry.line.find("cnt:0"), std::string::npos) << entry.line;
    }
    // LoadAllNow writes only the end line of each table, without the start and end lines that Init
    // adds around them.
    EXPECT_EQ(InfoLines().size(), std::size(TABLE_ORDER));
}

// Every room a floor names is a kind the room-kind table describes, and a name it lacks is an
// error by that name rather than a room without dogs.
TEST_F(RefDataMgrTest, EveryFloorNamesAKindOfRoomTheTableHolds) {
    LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
    RefDataMgr::Instance().LoadAllNow();
    ASSERT_GT(RefFloor::cacheMap.size(), 0u);
    for (const auto& [id, floor] : RefFloor::cacheMap) {
        // Rooms are matched by the floor's name, not by a numeric key, so the spelling in both
        // tables has to agree.
        const RefRoomKind* kind = RefRoomKind::FindByFloorName(floor->FloorName);
        ASSERT_NE(kind, nullptr) << floor->FloorName;
        EXPECT_FALSE(kind->Art.empty() || kind->SeatAnim.empty()) << floor->FloorName;
    }
    // Drops the loading messages so that the single entry counted below can only come from the
    // failed lookup.
    sink_.entries.clear();
    EXPECT_EQ(RefRoomKind::FindByFloorName("BALLROOM"), nullptr);
    ASSERT_EQ(sink_.entries.size(), 1u);
    EXPECT_EQ(sink_.entries[0].line, "error RefRoomKind FloorName:BALLROOM");
}

}  // namespace
}  // namespace pawtel
