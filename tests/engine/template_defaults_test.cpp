/*
 * Checks how a table of default fields, parsed from JSON text, completes scene template data.
 * Parse takes the text and a label that turns up again in log lines, and Fill then adds to a
 * component's JSON the fields it left out. The last test hands the same kind of table to
 * SceneTemplate::Parse, where it supplies the fields of nodes instead.
 */
#include "engine/scene/template_defaults.hpp"

#include <gtest/gtest.h>

#include "engine/scene/scene_template.hpp"
#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// The "_about" value is text rather than an object, so a lookup under that name has to leave the
// fields as they were.
const char* const TABLE = R"({"_about": "why", "node": {"active": true, "scale": [2, 2, 2]},
                              "Image": {"sprite": "", "raycastTarget": true}})";

TEST(TemplateDefaults, FillsWhatAComponentLeavesOutAndKeepsWhatItWrites) {
    const TemplateDefaults defaults = TemplateDefaults::Parse(TABLE, "test");
    struct Case {
        const char* type;
        const char* fields;
        const char* filled;
    };
    // A written false survives although the table says true, and a type the table lacks comes back
    // unchanged.
    const Case cases[] = {
        {"Image", R"({"type": "Image"})", R"({"type": "Image", "sprite": "", "raycastTarget": true})"},
        {"Image", R"({"raycastTarget": false})", R"({"sprite": "", "raycastTarget": false})"},
        {"Text", R"({"fontSize": 3})", R"({"fontSize": 3})"},
        {"_about", R"({})", R"({})"},
    };
    for (const Case& c : cases) {
        nlohmann::json fields = nlohmann::json::parse(c.fields);
        defaults.Fill(c.type, fields);
        EXPECT_EQ(fields, nlohmann::json::parse(c.filled)) << c.type << " " << c.fields;
    }
}

TEST(TemplateDefaults, ATableThatIsNotAnObjectOfObjectsIsLoggedAndFillsLess) {
    RecordingLogSink sink;
    // The sink has to be in place before the Parse calls, because they write the log lines counted
    // below.
    const ScopedLogSink scope(&sink);
    const TemplateDefaults notJson = TemplateDefaults::Parse("[1, 2]", "broken");
    const TemplateDefaults oneBadEntry =
        TemplateDefaults::Parse(R"({"Image": 3, "Text": {"fit": true}})", "mixed");

    nlohmann::json image = nlohmann::json::object();
    nlohmann::json text = nlohmann::json::object();
    notJson.Fill("Image", image);
    oneBadEntry.Fill("Image", image);
    oneBadEntry.Fill("Text", text);
    EXPECT_TRUE(image.empty());
    EXPECT_EQ(text, nlohmann::json::parse(R"({"fit": true})"));
    // One line for the array given as a whole table and one for the Image entry that is a number,
    // in the order of the Parse calls.
    ASSERT_EQ(sink.entries.size(), 2u);
    EXPECT_NE(sink.entries[0].line.find("broken"), std::string::npos);
    EXPECT_NE(sink.entries[1].line.find("mixed: Image"), std::string::npos);
}

TEST(TemplateDefaults, ANodeLeavingOutItsOwnFieldsTakesTheTables) {
    const TemplateDefaults defaults = TemplateDefaults::Parse(TABLE, "test");
    const auto tree = SceneTemplate::Parse(
        R"({"name": "A", "children": [{"name": "B", "scale": [3, 3, 3]}]})", "ui/Win_A", defaults);
    ASSERT_NE(tree, nullptr);
    // The root writes no scale and takes the table's 2, while its child keeps its own 3.
    EXPECT_EQ(tree->Root().scale, glm::vec3(2.0f));
    EXPECT_EQ(tree->Root().children.at(0).scale, glm::vec3(3.0f));
}

}  // namespace
}  // namespace pawtel
