#include "scene/world_text_area.hpp"

#include <gtest/gtest.h>

namespace pawtel {
namespace {

// The strip runs from 100 to 800 on a 960-pixel screen; the texts are 40 pixels high.
TEST(WorldTextArea, ATextFadesAsItNearsEitherBarAndIsGoneBeforeItTouchesOne) {
    const WorldTextArea area{100.0f, 800.0f};
    struct Case {
        float centreY;
        float fade;
    };
    const Case cases[] = {
        {450.0f, 1.0f},                   // the middle of the view
        {160.0f, 1.0f},                   // a whole text height below the currency bar
        {140.0f, 0.5f},                   // half way there
        {120.0f, 0.0f},                   // its top touches the bar
        {60.0f, 0.0f},                    // under the bar
        {740.0f, 1.0f},                   // a whole text height above the bottom bar
        {770.0f, 0.25f}, {780.0f, 0.0f},  // its bottom touches the bar
        {900.0f, 0.0f},                   // under the bottom bar
    };
    for (const Case& row : cases) {
        EXPECT_FLOAT_EQ(area.FadeFor(row.centreY, 40.0f), row.fade) << "centre " << row.centreY;
    }
}

}  // namespace
}  // namespace pawtel
