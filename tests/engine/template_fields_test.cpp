/*
 * Checks how TemplateFields copies JSON values into C++ variables that already hold defaults.
 * ReadAll starts from a fresh ReadValues, tries one typed read per field and returns what came
 * out, so a test compares the result with given values or with the defaults. The tests install a
 * RecordingLogSink before calling ReadAll, because whether a field is refused with a message or
 * silently is part of what they check.
 */
#include "engine/scene/template_fields.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;

enum class Side { Left, Right };

// What every field of one template reads as, starting from the same defaults.
struct ReadValues {
    float number = 1.5f;
    int whole = 3;
    bool flag = true;
    std::string text = "keep";
    glm::vec2 pair{1.0f, 2.0f};
    glm::vec3 point{1.0f, 2.0f, 3.0f};
    glm::vec4 colour{0.5f};
    Side side = Side::Left;
};

// The two names passed to the reader turn up in its messages as "Probe on Owner: ". Keys absent
// from the JSON leave their variable alone and log nothing, so a test may supply just one or two
// fields.
ReadValues ReadAll(const Json& fields) {
    const TemplateFields read(fields, "Probe", "Owner");
    ReadValues out;
    read.Read("number", out.number);
    read.Read("whole", out.whole);
    read.Read("flag", out.flag);
    read.Read("text", out.text);
    read.Read("pair", out.pair);
    read.Read("point", out.point);
    read.Read("colour", out.colour);
    read.ReadEnum("side", out.side, {{"Left", Side::Left}, {"Right", Side::Right}});
    return out;
}

TEST(TemplateFields, WellFormedFieldsAreRead) {
    RecordingLogSink log;
    const ScopedLogSink scoped(&log);
    const ReadValues out = ReadAll(Json::parse(R"({"number": 2.25, "whole": 7, "flag": false, "text": "new",
        "pair": [3, 4], "point": [4, 5, 6], "colour": [0.1, 0.2, 0.3, 0.4], "side": "Right"})"));
    EXPECT_EQ(out.number, 2.25f);
    EXPECT_EQ(out.whole, 7);
    EXPECT_FALSE(out.flag);
    EXPECT_EQ(out.text, "new");
    EXPECT_EQ(out.pair, glm::vec2(3.0f, 4.0f));
    EXPECT_EQ(out.point, glm::vec3(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(out.colour, glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(out.side, Side::Right);
    EXPECT_TRUE(log.entries.empty());
}

// Each bad field keeps its default and says once what it should have been; the others still read.
TEST(TemplateFields, AFieldOfTheWrongShapeKeepsItsDefaultAndLogsOnce) {
    // JSON text has no spelling for infinity, so these values are built in memory. They have a
    // numeric type and still must be refused, which takes a check of the value as well.
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* key;
        Json value;
        const char* logged;
    };
    const Case cases[] = {
        {"number", "2", "Probe on Owner: \"number\" must be a number, default kept"},
        {"number", infinity, "\"number\" must be a number"},
        {"whole", 2.5, "\"whole\" must be a whole number"},
        {"flag", 1, "\"flag\" must be true or false"},
        {"text", 4, "\"text\" must be a text"},
        {"pair", Json::array({1, 2, 3}), "\"pair\" must be [x, y]"},
        {"point", Json::array({1, "2", 3}), "\"point\" must be [x, y, z]"},
        {"point", Json::array({1, infinity, 3}), "\"point\" must be [x, y, z]"},
        {"colour", 1, "\"colour\" must be [r, g, b, a]"},
        {"side", "Up", "\"side\" must be a known name"},
        {"side", 0, "\"side\" must be a text"},
    };
    const ReadValues defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        RecordingLogSink log;
        const ScopedLogSink scoped(&log);
        // When the bad key is "whole" itself, the key is given twice and the object keeps the
        // first entry, 2.5. That is why whole stays at 3 in that case and reads 9 in the others.
        const ReadValues out = ReadAll(Json{{c.key, c.value}, {"whole", 9}});
        EXPECT_EQ(log.entries.size(), 1u);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(out.whole, std::string_view(c.key) == "whole" ? defaults.whole : 9);
        EXPECT_EQ(out.number, defaults.number);
        EXPECT_EQ(out.text, defaults.text);
        EXPECT_EQ(out.pair, defaults.pair);
        EXPECT_EQ(out.point, defaults.point);
        EXPECT_EQ(out.colour, defaults.colour);
        EXPECT_EQ(out.side, defaults.side);
        EXPECT_EQ(out.flag, defaults.flag);
    }
}

TEST(TemplateFields, FieldsThatAreNotAnObjectLeaveEveryDefaultSilently) {
    for (const Json& fields : {Json(), Json::array({1, 2}), Json("text")}) {
        RecordingLogSink log;
        const ScopedLogSink scoped(&log);
        const TemplateFields read(fields, "Probe", "Owner");
        // Has must answer false for null, an array or a string, where there is no key to look up.
        EXPECT_FALSE(read.Has("number"));
        const ReadValues out = ReadAll(fields);
        EXPECT_EQ(out.number, ReadValues().number);
        EXPECT_EQ(out.point, ReadValues().point);
        EXPECT_TRUE(log.entries.empty()) << fields.dump();
    }
}

}  // namespace
}  // namespace pawtel
