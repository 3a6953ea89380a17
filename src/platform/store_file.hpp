#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/services/store.hpp"

namespace pawtel {

// Whole-store work on a preference database file, on a connection of its own, beside the one
// the running game keeps open: reading a backup, and replacing every key at once.
class StoreFile {
  public:
    // Every entry of a sound store file, opened read-only; nothing, and the reason, when the file
    // is missing, damaged (quick_check), of another shape, or holds a kind the game never writes.
    static std::optional<std::vector<StoreEntry>> ReadEntries(const std::filesystem::path& file,
                                                              std::string& error);
    // Deletes every key of the existing store file and writes the entries, in one transaction: a
    // kill leaves the whole old state or the whole new one.
    static bool ReplaceAll(const std::filesystem::path& file, std::span<const StoreEntry> entries,
                           std::string& error);
};

}  // namespace pawtel
