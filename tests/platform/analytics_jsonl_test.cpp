/*
 * Checks the writer that stores analytics events as one JSON object a line. Events are held in
 * memory until Flush, a store commit or the writer's destructor puts them in the file. The tests
 * work in a directory of their own with a manual clock and read the file back. They also cover the
 * size limit with its rotated file, names that are not UTF-8, and a path that cannot be written.
 */
#include "platform/analytics_jsonl.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "support/game_process.hpp"

namespace pawtel {
namespace {

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // A line that is not a complete JSON value makes parse throw, which fails the test. A
        // missing file simply gives an empty list.
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

class AnalyticsJsonlTest : public ::testing::Test {
  protected:
    void SetUp() override { Services::SetClock(&clock); }
    void TearDown() override { Services::SetClock(nullptr); }

    // Quarters of a second are exact in binary, so the times can be compared without a tolerance.
    ManualClock clock{1767225600.25};
    std::filesystem::path dir = testing::FreshDirectory("analytics-jsonl");
};

TEST_F(AnalyticsJsonlTest, EventsAreWrittenAsOneObjectALineWhenFlushed) {
    AnalyticsJsonl analytics(dir);
    analytics.DesignEvent("FloorUnlock:0002");
    clock.Advance(1.5);
    analytics.CustomEvent("ad_Reward_Count_1", {{"count", 1}});
    EXPECT_FALSE(std::filesystem::exists(analytics.FilePath())) << "nothing is written before a flush";
    ASSERT_TRUE(analytics.Flush());

    std::ifstream file(dir / AnalyticsJsonl::FILE_NAME);
    std::string first;
    std::getline(file, first);
    // Compares the raw text, because the order of the keys would be lost after parsing. An event
    // without fields still has an empty object.
    EXPECT_EQ(first, R"({"time":1767225600.25,"kind":"design","name":"FloorUnlock:0002","fields":{}})");
    const auto lines = ReadLines(dir / AnalyticsJsonl::FILE_NAME);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["time"], 1767225601.75);
    EXPECT_EQ(lines[1]["kind"], "custom");
    EXPECT_EQ(lines[1]["fields"]["count"], 1);
}

TEST_F(AnalyticsJsonlTest, TheStoreCommitFlushesAndTheWriterFlushesWhenDestroyed) {
    MemoryStore memory;
    {
        AnalyticsJsonl analytics(dir);
        // Declared after analytics and therefore destroyed before it, so the writer it refers to
        // outlives it.
        AnalyticsCommitStore store(memory, analytics);
        analytics.DesignEvent("first");
        const StoreEntry entry{"Gold", StoreKind::Text, "5"};
        EXPECT_TRUE(store.Commit(std::span(&entry, 1)));
        // The wrapped store must get the entries as well; the flush comes in addition to the
        // commit.
        EXPECT_EQ(memory.commitCount, 1);
        EXPECT_EQ(ReadLines(analytics.FilePath()).size(), 1u);
        // No commit follows this event. It reaches the file when the block ends and the writer is
        // destroyed.
        analytics.DesignEvent("second");
    }
    EXPECT_EQ(ReadLines(dir / AnalyticsJsonl::FILE_NAME).size(), 2u);
}

TEST_F(AnalyticsJsonlTest, AFullFileIsRotatedSoTheTwoFilesStayBounded) {
    constexpr std::uintmax_t LIMIT = 1000;
    AnalyticsJsonl analytics(dir, LIMIT);
    // A line takes about 90 bytes, so 200 of them make some 18000 and the limit of 1000 is passed
    // many times. Both files must still be within it at the end, so older lines are given up.
    for (int i = 0; i < 200; ++i) {
        analytics.DesignEvent("ad_FreeUpgrade_Reward_BtnClick");
        analytics.Flush();
    }
    // Uses concat because the suffix belongs to the file name; the / operator would make it a path
    // below the file.
    const auto rotated = std::filesystem::path(analytics.FilePath()).concat(AnalyticsJsonl::ROTATED_SUFFIX);
    ASSERT_TRUE(std::filesystem::exists(rotated));
    EXPECT_LE(std::filesystem::file_size(analytics.FilePath()), LIMIT);
    EXPECT_LE(std::filesystem::file_size(rotated), LIMIT);
    EXPECT_FALSE(ReadLines(rotated).empty());
}

TEST_F(AnalyticsJsonlTest, ANameThatIsNotUtf8IsKeptAndAnUnwritableFileIsLogged) {
    AnalyticsJsonl analytics(dir);
    analytics.DesignEvent("bad\xff name");
    ASSERT_TRUE(analytics.Flush());
    // The byte FF cannot occur in UTF-8. It is replaced by U+FFFD, which is EF BF BD, and the rest
    // of the name is kept.
    EXPECT_EQ(ReadLines(analytics.FilePath()).at(0)["name"], "bad\xEF\xBF\xBD name");

    RecordingLogSink log;
    ScopedLogSink installed(&log);
    // The folders do not exist, so the file cannot be opened and the flush fails.
    AnalyticsJsonl nowhere(dir / "missing" / "folder");
    nowhere.DesignEvent("lost");
    EXPECT_FALSE(nowhere.Flush());
    EXPECT_TRUE(log.Contains("could not be written"));
    EXPECT_TRUE(nowhere.Flush()) << "the lines that failed are dropped, not retried for ever";
}

}  // namespace
}  // namespace pawtel
