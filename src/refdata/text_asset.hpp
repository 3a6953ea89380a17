#pragma once

#include <string>

namespace pawtel {

// A text resource: its name (the file name without folder and extension) and its contents.
struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace pawtel
