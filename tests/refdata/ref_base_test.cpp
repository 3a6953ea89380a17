/*
 * Checks how a table record turns text cells into numbers, booleans, enum values and strings, and
 * what it logs when a cell is bad or its column is absent. Each test loads a probe record from a
 * row with a single column, calls the getters directly and compares the captured log lines. Bad
 * numbers silently become 0, while bad booleans, unknown enum values and missing columns leave a
 * message that names the column.
 */
#include "refdata/ref_base.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/log.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The using-declarations make the getters callable from the tests, and TypeName supplies the table
// name that appears in the messages.
class RefGetterProbe : public RefBase {
  public:
    std::string_view TypeName() const override { return "RefProbe"; }
    using RefBase::GetBool;
    using RefBase::GetEnum;
    using RefBase::GetDouble;
    using RefBase::GetInt;
    using RefBase::GetString;
};

class RefBaseTest : public ::testing::Test {
  protected:
    // Reads one cell as the record of line 7 would.
    void Load(const std::string& cell) {
        // Starts from an empty row so that "Cell" is the only column and any other name counts as
        // missing.
        row_ = TableRow();
        row_.Set("Cell", cell);
        probe_.LoadByLine(row_, 7);
    }
    void TearDown() override { RefBase::ClearData(); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const RecordingLogSink::Entry& entry : sink_.entries) {
            lines.push_back(entry.line);
        }
        return lines;
    }

    TableRow row_;
    RefGetterProbe probe_;
    RecordingLogSink sink_;
    ScopedLogSink scope_{&sink_};
};

TEST_F(RefBaseTest, NumberCells) {
    struct Case {
        const char* cell;
        int asInt;
        double asDouble;
    };
    // The integer getter needs the whole cell to be a plain integer: "12.5", "1,000" and "4e2"
    // give 0. The double getter reads the same cells as 12.5, 1000 and 400, so it accepts group
    // separators and exponents.
    const Case cases[] = {
        {"12.5", 0, 12.5},    {"-3", -3, -3.0}, {"", 0, 0.0},
        {"1,000", 0, 1000.0}, {"abc", 0, 0.0},  {"4e2", 0, 400.0},  {"0.1", 0, 0.1},
    };
    for (const Case& c : cases) {
        Load(c.cell);
        EXPECT_EQ(probe_.GetInt("Cell"), c.asInt) << c.cell;
        EXPECT_EQ(probe_.GetDouble("Cell"), c.asDouble) << c.cell;
    }
    EXPECT_THAT(Lines(), IsEmpty()) << "unparsable numbers read as 0 without a message";
}

TEST_F(RefBaseTest, BooleanCells) {
    struct Case {
        const char* cell;
        bool expected;
        std::vector<std::string> lines;
    };
    // An empty cell is false without a message, but "1" is not taken for true: it reads as false
    // and is logged with the line number 7 that Load passes.
    const std::vector<Case> cases = {
        {"true", true, {}},
        {"FALSE", false, {}},
        {"", false, {}},
        {"1", false, {"表\"RefProbe\"：第7行第Cell列数据填写错误: 1"}},
    };
    for (const Case& c : cases) {
        sink_.Clear();
        Load(c.cell);
        EXPECT_EQ(probe_.GetBool("Cell"), c.expected) << c.cell;
        EXPECT_THAT(Lines(), ElementsAreArray(c.lines)) << c.cell;
    }
}

TEST_F(RefBaseTest, EnumerationCells) {
    struct Case {
        const char* cell;
        BoostType expected;
        bool logged;
    };
    // A cell may hold the name in any letter case or the number of a value, so "bOOST_X5" and "2"
    // both give Boost_x5. An unknown name or a number without a member, such as 99, is logged and
    // gives Boost_x2, as the empty cell does silently.
    const Case cases[] = {
        {"Boost_x10", BoostType::Boost_x10, false}, {"bOOST_X5", BoostType::Boost_x5, false},
        {"2", BoostType::Boost_x5, false},          {"", BoostType::Boost_x2, false},
        {"Boost_x3", BoostType::Boost_x2, true},    {"99", BoostType::Boost_x2, true},
    };
    for (const Case& c : cases) {
        sink_.Clear();
        Load(c.cell);
        EXPECT_EQ(probe_.GetEnum<BoostType>("Cell"), c.expected) << c.cell;
        if (c.logged) {
            EXPECT_THAT(Lines(), ElementsAre("字段名Cell:填写错误 BoostType枚举不存在" + std::string(c.cell) +
                                             "这个值, 将返回一个默认值"));
        } else {
            EXPECT_THAT(Lines(), IsEmpty()) << c.cell;
        }
    }
}

TEST_F(RefBaseTest, MissingColumnLogsAndYieldsTheDefault) {
    Load("5");
    // The message ends after the colon because a missing column has no cell text to quote.
    const std::string missing = "表\"RefProbe\"：第7行第Gone列数据填写错误: ";
    EXPECT_EQ(probe_.GetInt("Gone"), 0);
    EXPECT_EQ(probe_.GetDouble("Gone"), 0.0);
    EXPECT_FALSE(probe_.GetBool("Gone"));
    EXPECT_EQ(probe_.GetString("Gone"), "");
    EXPECT_THAT(Lines(), ElementsAre(missing, missing, missing, missing));

    sink_.Clear();
    // Two lines come from one call: the first for the missing column, the second because the empty
    // text that stands in for it names no MissionType.
    EXPECT_EQ(probe_.GetEnum<MissionType>("Gone"), MissionType::Null);
    EXPECT_THAT(Lines(),
                ElementsAre(missing, "字段名Gone:填写错误 MissionType枚举不存在这个值, 将返回一个默认值"));
}

TEST_F(RefBaseTest, FieldNamesMatchExactly) {
    Load("5");
    // The column is "Cell", so "cell" is missing and yields 0 instead of 5.
    EXPECT_EQ(probe_.GetInt("cell"), 0);
    EXPECT_TRUE(sink_.Contains("第7行第cell列"));
}

}  // namespace
}  // namespace pawtel
