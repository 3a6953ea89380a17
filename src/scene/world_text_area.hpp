#pragma once

namespace pawtel {

// The strip of the screen that world texts (earnings, room signs) keep to: between the bottom of
// the currency bar and the top of the HUD's bottom bar, in screen pixels. They are drawn under the
// interface, yet one that slides beneath a bar reads as drawn over it and crowds its figures, so a
// text fades out as it nears either edge and is gone by the time it would touch it.
struct WorldTextArea {
    float top = 0.0f;
    float bottom = 0.0f;

    // The opacity of a text of this height centred at this height on the screen: 1 while a whole
    // text height from both edges, falling to 0 as it reaches one.
    float FadeFor(float centreY, float height) const;
};

}  // namespace pawtel
