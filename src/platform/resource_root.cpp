/*
 * Picks the resource folder by building a fixed list of candidates from the binary's path and
 * taking the first that passes Holds, so the order of the list is the priority.
 */
#include "platform/resource_root.hpp"

#include <system_error>

namespace pawtel {

std::vector<std::filesystem::path> ResourceRoot::Candidates(const std::filesystem::path& binary,
                                                            const std::filesystem::path& sourceTree) {
    const std::filesystem::path folder = binary.parent_path();
    // For /usr/games/pawtel the second entry becomes /usr/share/games/pawtel; the ".." is resolved
    // in the text alone, without touching the disk.
    return {folder / "data", (folder / ".." / "share" / "games" / "pawtel").lexically_normal(), sourceTree};
}

std::optional<std::filesystem::path> ResourceRoot::Find(const std::filesystem::path& binary,
                                                        const std::filesystem::path& sourceTree) {
    for (const std::filesystem::path& candidate : Candidates(binary, sourceTree)) {
        if (Holds(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

bool ResourceRoot::Holds(const std::filesystem::path& folder) {
    // With an error code, a missing or unreadable folder gives false instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(folder / "refdata", error) &&
           std::filesystem::is_directory(folder / "ui", error);
}

}  // namespace pawtel
