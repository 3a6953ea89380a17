/*
 * Works out a world text's opacity from its distance to the strip's edges.
 */
#include "scene/world_text_area.hpp"

#include <algorithm>

namespace pawtel {

float WorldTextArea::FadeFor(float centreY, float height) const {
    if (!(height > 0.0f)) {
        return 1.0f;
    }
    const float half = 0.5f * height;
    // The nearer edge decides: with top 100, height 20 and centre 120, room is 10 and the opacity
    // 0.5.
    const float room = std::min(centreY - half - top, bottom - (centreY + half));
    return std::clamp(room / height, 0.0f, 1.0f);
}

}  // namespace pawtel
