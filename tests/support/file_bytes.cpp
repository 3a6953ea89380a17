/*
 * Reads and writes whole files in binary mode, so line endings are not translated on the way.
 */
#include "support/file_bytes.hpp"

#include <fstream>
#include <iterator>

namespace pawtel::testing {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    // A bare file name has no parent folder to create.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace pawtel::testing
