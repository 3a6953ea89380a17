#pragma once

#include <filesystem>
#include <string>

namespace pawtel {

// A sound found among the resources (.ogg or .wav); the audio service decodes the file.
struct AudioClip {
    std::string name;
    std::filesystem::path filePath;
};

}  // namespace pawtel
