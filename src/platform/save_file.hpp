#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/store.hpp"
#include "platform/store_schema.hpp"

namespace pawtel {

// A whole saved state in one portable JSON file, for moving progress to another machine:
//
//   {"format": "pawtel-save", "formatVersion": 2, "gameVersion": "0.1.0",
//    "exportedAt": "2026-01-01T00:00:00Z", "checksum": "<16 hex digits>",
//    "entries": [{"key": "Gold", "kind": "text", "value": "1500"},
//                {"key": "LEVEL", "kind": "int", "value": 1}, ...]}
//
// The checksum is FNV-1a (64 bits) of every other field, dumped compactly with the keys sorted:
// it catches a damaged or hand-edited file, it does not keep a cheater out. Reading checks, in
// this order, that the text is whole JSON, that it is a save of a known format version, that the
// checksum matches and that every value has the shape of its kind; the first failure is the
// message, and nothing is returned.
class SaveFile {
  public:
    static constexpr std::string_view FORMAT = "pawtel-save";
    // The version of the save's shape (StoreSchema): a file of an older one is read through the
    // same steps as an older store, a file of a newer one is refused.
    static constexpr int FORMAT_VERSION = StoreSchema::CURRENT;

    struct Contents {
        std::string gameVersion;
        std::vector<StoreEntry> entries;
    };

    // A further check of one value, by its key (money texts, time stamps): the reason it is
    // refused, or nothing when it is good.
    using ValueRule = std::function<std::optional<std::string>(const StoreEntry& entry)>;

    // The file's text. An int or float whose stored text is not a number of its kind (the store
    // reads it as the default anyway) is written as a text entry, so that the file reads back.
    // Nothing, and the reason, when a key or value is not UTF-8 (JSON cannot carry it).
    static std::optional<std::string> Write(std::span<const StoreEntry> entries, std::string_view gameVersion,
                                            int64_t exportedAtUnixSeconds, std::string& error);
    static std::optional<Contents> Read(std::string_view text, const ValueRule& rule, std::string& error);

    // "pawtel-save-2026-01-01.json" for the day of the moment (UTC).
    static std::string DefaultFileName(int64_t unixSeconds);
    // "emergency-save-20260101-000000.json" for the moment (UTC): the copy a quit writes when
    // the store could not take its last save.
    static std::string EmergencyFileName(int64_t unixSeconds);

    // Writes beside the target and renames over it, so a kill leaves the old file or the new
    // one; creates missing parent folders.
    static bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text,
                                    std::string& error);
    static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& error);

    // Sixteen lowercase hex digits of FNV-1a 64 of the text.
    static std::string Checksum(std::string_view text);
};

}  // namespace pawtel
