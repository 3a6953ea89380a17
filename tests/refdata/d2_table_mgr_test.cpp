/*
 * Follows reference tables from raw text to typed records. LoadTableByText splits the text into
 * rows keyed by their first cell, and LoadByTable builds a record from each row and files it under
 * its typed key. The two steps have separate rules for duplicates: the first keeps the earlier
 * row, the second lets the later one win. Log lines are part of the checked result, so a recording
 * sink is in place while most loads run.
 */
#include "refdata/d2_table_mgr.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "refdata/ref_enums.hpp"
#include "refdata/ref_record.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<std::string> FirstCells(const ParsedTable& table) {
    std::vector<std::string> cells;
    for (const ParsedTable::Entry& entry : table) {
        cells.push_back(entry.first);
    }
    return cells;
}

// Keeps only the error level, in the order logged, so information lines such as the closing row
// count do not disturb the comparison.
std::vector<std::string> ErrorLines(const RecordingLogSink& sink) {
    std::vector<std::string> lines;
    for (const RecordingLogSink::Entry& entry : sink.entries) {
        if (entry.level == LogLevel::Error) {
            lines.push_back(entry.line);
        }
    }
    return lines;
}

std::string Cell(const ParsedTable& table, const std::string& firstCell, const std::string& field) {
    const TableRow* row = table.Find(firstCell);
    const std::string* cell = row != nullptr ? row->Find(field) : nullptr;
    // The marker tells a missing row or field apart from a cell that is present but empty.
    return cell != nullptr ? *cell : "<none>";
}

// Both lists are compared whole and in order, so an empty errors list demands that no error is
// logged.
struct ParseCase {
    const char* what;
    std::string text;
    std::vector<std::string> firstCells;
    std::vector<std::string> errors;
};

TEST(D2TableMgrTest, LineRules) {
    const ParseCase cases[] = {
        {"description and field line only", "desc\nID\tName\n", {}, {}},
        {"empty physical lines are dropped before numbering", "\ndesc\n\n\nID\tName\n\n1\ta\n", {"1"}, {}},
        {"line 1 is never read, even when it looks like fields", "ID\tName\n1\ta\n2\tb\n", {"2"}, {}},
        {"a whitespace-only field line leaves the table without fields",
         "desc\n \t \nID\tName\n1\ta\n",
         {},
         {"ParseTable fieldCnt null(fieldLine: 2), name: t"}},
        {"a whitespace-only record line is skipped silently",
         "desc\nID\tName\n1\ta\n   \n\r\n2\tb\n",
         {"1", "2"},
         {}},
        {"a line without tab is an empty line in a three-field table",
         "desc\nA\tB\tC\n5\n6\tx\n",
         {"6"},
         {"这是一个空行,表:t , 行:3"}},
        {"a line without tab is a record in a one-field table", "desc\nA\n5\n6\n", {"5", "6"}, {}},
        {"whitespace lines count, empty lines do not",
         "desc\nA\tB\tC\n \n\n\nx\n",
         {},
         {"这是一个空行,表:t , 行:4"}},
        {"a duplicate first cell keeps the first row",
         "desc\nID\tV\n1\ta\n2\tb\n1\tc\n",
         {"1", "2"},
         {"duplicate first cell, table:t , cell:1 , line:5"}},
        {"first cells are compared untrimmed", "desc\nID\tV\n1\ta\n 1\tb\n", {"1", " 1"}, {}},
        {"CR LF line ends", "desc\r\nID\tV\r\n1\ta\r\n2\tb\r\n", {"1", "2"}, {}},
    };
    for (const ParseCase& c : cases) {
        // A new sink for each case keeps the errors of one case out of the next.
        RecordingLogSink sink;
        ScopedLogSink scope(&sink);
        const ParsedTable table = D2TableMgr::LoadTableByText("t", c.text, 2, 3);
        EXPECT_THAT(FirstCells(table), ElementsAreArray(c.firstCells)) << c.what;
        EXPECT_THAT(ErrorLines(sink), ElementsAreArray(c.errors)) << c.what;
    }
}

TEST(D2TableMgrTest, CellsAreMatchedToFieldsByPositionAndTrimmed) {
    const testing::ExpectedErrors oneCellRow({"这是一个空行,表:t , 行:6"});
    const ParsedTable table = D2TableMgr::LoadTableByText(
        "t", "desc\r\n ID \tName\t Value\r\n1\t  spaced  \t7\textra\r\n2\t\t\r\n3\tonly\r\n4\r\n", 2, 3);
    EXPECT_EQ(Cell(table, "1", "ID"), "1");
    EXPECT_EQ(Cell(table, "1", "Name"), "spaced");
    EXPECT_EQ(Cell(table, "1", "Value"), "7");
    EXPECT_EQ(table.Find("1")->size(), 3u) << "cells past the last field are ignored";
    EXPECT_EQ(Cell(table, "2", "Name"), "");
    EXPECT_EQ(Cell(table, "2", "Value"), "");
    EXPECT_EQ(Cell(table, "3", "Value"), "") << "a short row gives the missing fields the empty text";
    // First cells keep their blanks as keys, so a record made from this row would be filed under
    // the 4 with its carriage return.
    EXPECT_EQ(table.Find("4\r"), nullptr) << "a one-cell row in a three-field table is an empty line";
}

// A file saved with a byte-order mark must read like the same file without it.
TEST(D2TableMgrTest, ByteOrderMarkIsIgnored) {
    const std::string plain = "\ndesc\nID\tName\n1\ta\n";
    const ParsedTable withMark = D2TableMgr::LoadTableByText("t", "\xEF\xBB\xBF" + plain, 2, 3);
    EXPECT_THAT(FirstCells(withMark), ElementsAre("1"));
    EXPECT_EQ(Cell(withMark, "1", "Name"), "a");

    // The literal is split after the mark because the d and e of desc are hexadecimal digits and
    // would otherwise be read as part of the last escape.
    const ParsedTable markOnDescription = D2TableMgr::LoadTableByText("t",
                                                                      "\xEF\xBB\xBF"
                                                                      "desc\nID\tName\n1\ta\n",
                                                                      2, 3);
    EXPECT_EQ(Cell(markOnDescription, "1", "ID"), "1");
}

TEST(D2TableMgrTest, MissingResourceGivesEmptyTable) {
    // A null asset gives an empty table, so the caller needs no check of its own.
    EXPECT_TRUE(D2TableMgr::LoadTable(nullptr, 2, 3).empty());
    const TextAsset text{"floor", "desc\nID\n1\n"};
    EXPECT_THAT(FirstCells(D2TableMgr::LoadTable(&text, 2, 3)), ElementsAre("1"));
}

TEST(D2TableMgrTest, ShortNameDropsPrefixAndLowersCase) {
    EXPECT_EQ(D2TableMgr::ShortName("RefFloor"), "floor");
    EXPECT_EQ(D2TableMgr::ShortName("RefCEOSkill"), "ceoskill");
    EXPECT_EQ(D2TableMgr::ShortName("RefTipNews"), "tipnews");
}

// A record of the tests' own, read by LoadByTable.
class RefProbe : public RefRecord<RefProbe> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefProbe";
    static constexpr std::string_view FIRST_KEY = "ID";
    void LoadByLine(const TableRow& row, int rowLine) override {
        // The base call comes first: GetString is given only a field name, so the base must
        // already know the row.
        RefBase::LoadByLine(row, rowLine);
        Value = GetString("Value");
    }
    std::string Value;
};

// A record keyed by an enumeration: a cell naming no value makes its row fail.
class RefBoostKeyed : public RefBase {
  public:
    static constexpr std::string_view TYPE_NAME = "RefBoostKeyed";
    std::string GetFirstKeyName() const override { return "Type"; }
};

class D2TableMgrLoadTest : public ::testing::Test {
  protected:
    // cacheMap is static and outlives a test, so it is emptied before and after each one.
    void SetUp() override { RefProbe::cacheMap.clear(); }
    void TearDown() override { RefProbe::cacheMap.clear(); }
    RecordingLogSink sink_;
    // Declared after sink_, so the scope is destroyed first and does not outlive the sink it
    // points to.
    ScopedLogSink scope_{&sink_};
};

TEST_F(D2TableMgrLoadTest, RecordsKeepFileOrderAndTheLastRowOfAKeyWins) {
    // The cells 3 and 03 differ as text, so the parser keeps both rows, but both read as the
    // integer 3. The later record replaces the earlier one and keeps its place, so the walk gives
    // 3 before 1, and two records remain from four rows.
    const ParsedTable parsed =
        D2TableMgr::LoadTableByText("probe", "desc\nID\tValue\n3\tc\n1\ta\n03\tlate\n+1\tlatest\n", 2, 3);
    EXPECT_TRUE(D2TableMgr::LoadByTable(RefProbe::cacheMap, parsed));

    std::vector<std::pair<int, std::string>> walked;
    for (const auto& [key, record] : RefProbe::cacheMap) {
        walked.emplace_back(key, record->Value);
    }
    EXPECT_THAT(walked, ElementsAre(std::pair<int, std::string>{3, "late"},
                                    std::pair<int, std::string>{1, "latest"}));
    EXPECT_TRUE(sink_.Contains("LoadTable:<probe> end !!! cnt:2"));
    // No pointer to a row of the parsed table is left behind after the load.
    EXPECT_EQ(RefBase::lineValue, nullptr);
}

TEST_F(D2TableMgrLoadTest, KeyThatIsNotAnIntegerFilesTheRecordUnderZero) {
    // The table has no ID column, which FIRST_KEY asks for, so no integer key can be read.
    const ParsedTable parsed = D2TableMgr::LoadTableByText("probe", "desc\nName\tValue\nx\ta\n", 2, 3);
    D2TableMgr::LoadByTable(RefProbe::cacheMap, parsed);
    ASSERT_NE(RefProbe::cacheMap.Find(0), nullptr);
    EXPECT_EQ(RefProbe::cacheMap.Find(0)->Value, "a");
}

TEST_F(D2TableMgrLoadTest, RowNumbersCountAcceptedRows) {
    // With three fields, the line without a tab counts as empty and gets no record, so the rows
    // for 1 and 2 are numbered 3 and 4 from the first record line on.
    const ParsedTable parsed =
        D2TableMgr::LoadTableByText("probe", "desc\nID\tValue\tMore\n1\ta\tb\nbad\n2\tc\td\n", 2, 3);
    D2TableMgr::LoadByTable(RefProbe::cacheMap, parsed);
    EXPECT_EQ(RefProbe::cacheMap.Find(1)->line, 3);
    EXPECT_EQ(RefProbe::cacheMap.Find(2)->line, 4) << "physical line 5, but the skipped line is not counted";
}

TEST_F(D2TableMgrLoadTest, RowThatFailsToBuildIsLoggedAndSkipped) {
    // The single field makes lines without a tab count as records. boost_X2 still finds Boost_x2,
    // so letter case is ignored in enumeration names.
    const ParsedTable parsed =
        D2TableMgr::LoadTableByText("boostkeyed", "desc\nType\nboost_X2\nNoSuchBoost\nBoost_x10\n", 2, 3);
    RefCacheMap<BoostType, RefBoostKeyed> table;
    // One failed row does not fail the load: the rows before and after it are filed.
    EXPECT_TRUE(D2TableMgr::LoadByTable(table, parsed));

    EXPECT_EQ(table.size(), 2u);
    EXPECT_TRUE(table.contains(BoostType::Boost_x2));
    EXPECT_TRUE(table.contains(BoostType::Boost_x10));
    EXPECT_THAT(ErrorLines(sink_),
                ElementsAre("BoostType has no value \"NoSuchBoost\"",
                            "boostkeyed表第4行解析错误 字段填写错误或是枚举不存在或是存在空行"));
    EXPECT_TRUE(sink_.Contains("LoadTable:<boostkeyed> end !!! cnt:2"));
    EXPECT_EQ(RefBase::lineValue, nullptr);
}

}  // namespace
}  // namespace pawtel
