#pragma once

#include <filesystem>
#include <string>

namespace pawtel {

// A sprite found among the resources: the renderer rasterises its SVG when it first draws it.
struct Sprite {
    std::string name;
    std::filesystem::path svgPath;
};

}  // namespace pawtel
