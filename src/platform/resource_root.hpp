#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace pawtel {

// Where the game's resources (tables, templates, art) are found when no --resources names them.
// A build tree keeps data/ beside the binary, an install keeps it in share/games/pawtel beside
// the games/ folder the binary sits in, and a binary run from a build directory without a copy
// falls back to the source tree it was built from.
class ResourceRoot {
  public:
    // The folders looked in, in order, for a binary at `binary`.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& binary,
                                                         const std::filesystem::path& sourceTree);

    // The first candidate that holds the game's tables, or nothing when none does.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& binary,
                                                     const std::filesystem::path& sourceTree);

    // A folder is a resource root when it holds the tables every start needs; an empty or
    // unrelated folder is refused before any window opens.
    static bool Holds(const std::filesystem::path& folder);
};

}  // namespace pawtel
