#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pawtel {

// WenQuanYi Micro Hei first (Latin and Chinese in one small file), then other CJK fonts where
// distributions put them, then a Latin-only last resort so that a caption still shows.
inline constexpr std::string_view DEFAULT_FONT_PATHS[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// The first candidate that names a readable regular file; empty when none does.
std::string FindFontPath(std::span<const std::string_view> candidates = DEFAULT_FONT_PATHS);

}  // namespace pawtel
