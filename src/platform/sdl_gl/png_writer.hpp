#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pawtel {

// Writes tightly packed RGB rows as PNG. GL hands rows bottom-up, so `bottomUp` flips them
// (in place) before writing. False, with a log line, when the sizes do not match or the file
// cannot be written.
bool WritePngRgb(const std::string& path, int width, int height, std::vector<uint8_t>& pixels, bool bottomUp);

}  // namespace pawtel
