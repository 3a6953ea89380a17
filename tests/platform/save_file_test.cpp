/*
 * Checks that stored entries go out as JSON text through SaveFile::Write and come back unchanged
 * through SaveFile::Read, and that Read refuses a bad document with a message that tells the
 * cause. Both return an optional and put the reason for an empty one into the error string. The
 * tests of bad and older files start from a good document, edit it as JSON and seal it again,
 * because a stale checksum would be refused before the rule under test is reached.
 */
#include "platform/save_file.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pawtel {
namespace {

using Json = nlohmann::json;

// The values sit at the edges of what a round trip could spoil: more digits than a double keeps,
// the lowest 32-bit int, a fraction with no exact binary form, text with quotes, a line break and
// characters outside ASCII, and an empty string. The order matters: the cases of bad files change
// entry 0 as Gold and entry 1 as LEVEL.
const std::vector<StoreEntry> ENTRIES = {
    {"Gold", StoreKind::Text, "123456789012345678901234567890"},
    {"LEVEL", StoreKind::Int, "-2147483648"},
    {"Volume", StoreKind::Float, "0.1"},
    {"DogState1_0_1", StoreKind::Text, "InPoint"},
    {"名字", StoreKind::Text, "狗狗 \"quoted\"\n"},
    {"Empty", StoreKind::Text, ""},
};

std::string Written(const std::vector<StoreEntry>& entries) {
    std::string error;
    const std::optional<std::string> text = SaveFile::Write(entries, "0.1.0", 1767225600, error);
    // A failed write is recorded but does not stop the test; the caller then gets an empty text,
    // which Read refuses.
    EXPECT_TRUE(text) << error;
    return text.value_or("");
}

// The document with its checksum made right again, as a careful hand edit would leave it.
std::string Resealed(Json document) {
    // The checksum covers the document without its own field, so the old one has to go before the
    // text is summed. The document is taken by value, which leaves the caller's copy as it was.
    document.erase("checksum");
    document["checksum"] = SaveFile::Checksum(document.dump());
    return document.dump();
}

TEST(SaveFileTest, EveryEntryReadsBackAsWritten) {
    std::string error;
    const std::optional<SaveFile::Contents> contents = SaveFile::Read(Written(ENTRIES), nullptr, error);
    ASSERT_TRUE(contents) << error;
    EXPECT_EQ(contents->gameVersion, "0.1.0");
    ASSERT_EQ(contents->entries.size(), ENTRIES.size());
    for (size_t i = 0; i < ENTRIES.size(); ++i) {
        EXPECT_EQ(contents->entries[i].key, ENTRIES[i].key);
        EXPECT_EQ(contents->entries[i].kind, ENTRIES[i].kind) << ENTRIES[i].key;
        EXPECT_EQ(contents->entries[i].value, ENTRIES[i].value) << ENTRIES[i].key;
    }
    // 1767225600 seconds after the Unix epoch is midnight UTC at the start of 2026-01-01.
    EXPECT_EQ(SaveFile::DefaultFileName(1767225600), "pawtel-save-2026-01-01.json");
}

// Exports carry the save's version; one written by a game of every older version reads through
// the steps that bring its keys to this one.
TEST(SaveFileTest, AnExportOfEachOlderVersionReadsWhole) {
    const Json current = Json::parse(Written(ENTRIES));
    EXPECT_EQ(current["formatVersion"], StoreSchema::CURRENT);
    for (int version = 1; version < StoreSchema::CURRENT; ++version) {
        SCOPED_TRACE(version);
        Json older = current;
        // Only the version number is made older; the entries stay those of today. The expected
        // list runs the same entries through MigrateEntries from that version, so this shows that
        // Read applies the steps, not that each step is right. A new version joins the loop by
        // itself once CURRENT is raised.
        older["formatVersion"] = version;
        std::string error;
        const std::optional<SaveFile::Contents> contents = SaveFile::Read(Resealed(older), nullptr, error);
        ASSERT_TRUE(contents) << error;
        std::vector<StoreEntry> expected = ENTRIES;
        StoreSchema::MigrateEntries(expected, version);
        ASSERT_EQ(contents->entries.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(contents->entries[i].key, expected[i].key);
            EXPECT_EQ(contents->entries[i].value, expected[i].value) << expected[i].key;
        }
    }
}

TEST(SaveFileTest, ANumberTheStoreCannotReadIsExportedAsTheTextItIs) {
    std::string error;
    const std::optional<SaveFile::Contents> contents =
        SaveFile::Read(Written({{"LEVEL", StoreKind::Int, "twelve"}}), nullptr, error);
    ASSERT_TRUE(contents) << error;
    // The kind has to change along with the value: Read refuses an int entry whose value is a
    // string, so an entry still marked as an int could not be imported again.
    EXPECT_EQ(contents->entries[0].kind, StoreKind::Text);
    EXPECT_EQ(contents->entries[0].value, "twelve");
}

TEST(SaveFileTest, TextThatIsNotUtf8IsNotExported) {
    std::string error;
    // The bytes 0xff and 0xfe occur nowhere in UTF-8. One such entry stops the whole export, and
    // the message names its key.
    const std::vector<StoreEntry> bad = {{"Bad", StoreKind::Text, "\xff\xfe"}};
    EXPECT_FALSE(SaveFile::Write(bad, "0.1.0", 0, error));
    EXPECT_NE(error.find("\"Bad\" holds bytes that are not UTF-8"), std::string::npos) << error;
}

TEST(SaveFileTest, EachBadFileIsRefusedWithItsOwnMessage) {
    const std::string good = Written(ENTRIES);
    const Json document = Json::parse(good);
    // Works on a fresh copy for each case, so one edit does not reach the next. The result is
    // still JSON: a case either seals it again or dumps it with the checksum as the edit left it.
    auto edited = [&](auto change) {
        Json copy = document;
        change(copy);
        return copy;
    };
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    // Two edited cases are left unsealed on purpose: "no checksum" and "changed value", where
    // "999" would be a valid text and the stale sum alone gives it away. Messages count entries
    // from 1, so index 1 is "entry 2". 4294967296 is 2^32, just too large for any 32-bit int, and
    // 1e999 is valid JSON syntax that the parser rejects as out of range.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "truncated or is not JSON"},
        {"empty", "", "truncated or is not JSON"},
        {"number past a double", R"({"format": 1e999})", "truncated or is not JSON"},
        {"other JSON", "[1, 2, 3]", "not a Pawtel save file"},
        {"no version", Resealed(edited([](Json& d) { d.erase("formatVersion"); })), "no format version"},
        {"newer format", Resealed(edited([](Json& d) { d["formatVersion"] = SaveFile::FORMAT_VERSION + 1; })),
         "this game reads versions 1 to " + std::to_string(SaveFile::FORMAT_VERSION) +
             " (it was written by a newer version of Pawtel)"},
        {"no such format", Resealed(edited([](Json& d) { d["formatVersion"] = 0; })),
         "format version 0; this game reads versions 1 to"},
        {"no checksum", edited([](Json& d) { d.erase("checksum"); }).dump(), "no checksum"},
        {"changed value", edited([](Json& d) { d["entries"][0]["value"] = "999"; }).dump(),
         "checksum does not match"},
        {"string for an int", Resealed(edited([](Json& d) { d["entries"][1]["value"] = "12"; })),
         "entry 2 (\"LEVEL\") of the save file is refused: an int must be a whole number, found string"},
        {"int too large", Resealed(edited([](Json& d) { d["entries"][1]["value"] = 4294967296LL; })),
         "an int must fit in 32 bits"},
        {"fraction for an int", Resealed(edited([](Json& d) { d["entries"][1]["value"] = 1.5; })),
         "an int must be a whole number, found number"},
        {"number for a text", Resealed(edited([](Json& d) { d["entries"][0]["value"] = 5; })),
         "a text must be a string, found number"},
        {"unknown kind", Resealed(edited([](Json& d) { d["entries"][0]["kind"] = "money"; })),
         "has no known kind"},
        {"no key", Resealed(edited([](Json& d) { d["entries"][0].erase("key"); })),
         "entry 1 of the save file has no key"},
        {"twice", Resealed(edited([](Json& d) { d["entries"].push_back(d["entries"][0]); })),
         "\"Gold\" appears twice"},
        {"no entries", Resealed(edited([](Json& d) { d.erase("entries"); })), "no list of entries"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SaveFile::Read(c.text, nullptr, error)) << c.name;
        // The listed message is a part of the full error, so wording around it may change without
        // breaking the case.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

TEST(SaveFileTest, TheValueRuleHasTheLastWord) {
    // A rule returns the reason to refuse an entry, or nothing to accept it; the other tests pass
    // nullptr for no rule. One refused entry refuses the whole file, and the reason ends the
    // message.
    const SaveFile::ValueRule noGold = [](const StoreEntry& entry) -> std::optional<std::string> {
        return entry.key == "Gold" ? std::optional<std::string>("no gold here") : std::nullopt;
    };
    std::string error;
    EXPECT_FALSE(SaveFile::Read(Written(ENTRIES), noGold, error));
    EXPECT_EQ(error, "entry 1 (\"Gold\") of the save file is refused: no gold here");
}

}  // namespace
}  // namespace pawtel
