#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pawtel::testing {

// The whole file as it lies on disk; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);
// Writes the file whole, creating its folders.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace pawtel::testing
