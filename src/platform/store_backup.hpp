#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pawtel {

// Automatic copies of the store in backups/ of the data directory, made with SQLite's online
// backup, which reads one consistent snapshot of the live database (a file copy could catch it
// between a page and its log). Files are named prefs-<sequence>-<UTC date and time>.sqlite; the
// sequence, not the clock, orders them, so a clock set back never makes an old copy "newest".
//
//   step                         | a kill here leaves
//   -----------------------------|---------------------------------------------------------
//   copy into <name>.partial     | the earlier backups and a .partial, removed by the next run
//   rename .partial -> <name>    | the new backup whole, or none of it
//   remove beyond the newest ten | more than ten, pruned next time
class StoreBackup {
  public:
    static constexpr std::string_view DIR_NAME = "backups";
    static constexpr size_t KEEP = 10;

    // Backs up dataDir/prefs.sqlite; the new file, or nothing and the reason.
    static std::optional<std::filesystem::path> Create(const std::filesystem::path& dataDir,
                                                       int64_t unixSeconds, std::string& error);
    // Every backup, newest first.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& dataDir);
};

}  // namespace pawtel
