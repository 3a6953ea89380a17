/*
 * Tries the font candidates in order and returns the first that can be opened.
 */
#include "platform/sdl_gl/font_finder.hpp"

#include <filesystem>
#include <fstream>

namespace pawtel {

std::string FindFontPath(std::span<const std::string_view> candidates) {
    for (std::string_view candidate : candidates) {
        const std::filesystem::path path(candidate);
        // With an error_code, a lookup that fails counts as no match instead of throwing.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored) && std::ifstream(path).good()) {
            return std::string(candidate);
        }
    }
    return {};
}

}  // namespace pawtel
