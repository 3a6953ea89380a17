#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"

namespace pawtel {

// One pose of a transform curve, applied to the object's local transform.
struct TransformKey {
    float time = 0.0f;
    glm::vec3 position{0.0f};
    glm::vec3 eulerDegrees{0.0f};
    glm::vec3 scale{1.0f};
};

// What a state plays: sprite frames at a frame rate, a transform curve (keys in time order,
// interpolated linearly), or both.
struct AnimatorClip {
    std::vector<std::string> frames;
    float frameRate = 10.0f;
    bool loop = true;
    std::vector<TransformKey> curve;

    // Seconds of one play: the frames' length or the last key's time, whichever is longer.
    float Length() const;
};

enum class AnimatorParamType { Bool, Float, Trigger };
// If / IfNot test a bool or a set trigger; Greater / Less compare a float with the threshold.
enum class ConditionOp { If, IfNot, Greater, Less };

struct AnimatorCondition {
    std::string param;
    ConditionOp op = ConditionOp::If;
    float threshold = 0.0f;
};

// A state machine of clips driven by named parameters. Each Advance: the clock moves on, then the
// first transition from the current state (or from any state, "*") whose conditions all hold
// fires; the triggers it tested are used up. A transition with an exit time waits until that
// share of the clip has played (1 = the end of a clip that does not loop). At most one transition
// per Advance, so two states that point at each other cannot spin.
//
// An unknown parameter name, or one of another type, logs one error per name and is ignored.
//
// Template fields: "parameters" [{"name", "type": "Bool"|"Float"|"Trigger", "default"}],
// "states" [{"name", "frames": [...], "frameRate", "loop", "speed",
//            "curve": [{"time", "position", "euler", "scale"}]}],
// "default" (state name, else the first), "transitions" [{"from" (or "*"), "to", "exitTime",
// "conditions": [{"param", "op": "If"|"IfNot"|"Greater"|"Less", "value"}]}].
class Animator : public Component {
  public:
    static constexpr const char* TYPE_NAME = "Animator";

    void Configure(const nlohmann::json& fields) override;
    void Update() override;

    void AddParameter(std::string name, AnimatorParamType type, float defaultValue = 0.0f);
    // The first state added is the default one.
    void AddState(std::string name, AnimatorClip clip, float stateSpeed = 1.0f);
    // from "*" is any state. Unknown states log an error and add nothing.
    void AddTransition(std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions,
                       float exitTime = -1.0f);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Jumps to a state from its start.
    void Play(std::string_view state);
    // Moves the clock by seconds × speed and takes a transition if one holds.
    void Advance(float seconds);

    std::string_view CurrentState() const;
    // Index into the current clip's frames (0 when it has none), for the sprite view to show.
    int CurrentFrame() const;
    // The current frame's sprite name; empty without frames.
    std::string_view CurrentSprite() const;
    float StateTime() const { return stateTime_; }
    // Plays of the current clip so far (0.5 = halfway through the first).
    float NormalizedTime() const;

    // Playback speed: 0 pauses, 3 plays three times as fast.
    float speed = 1.0f;

  private:
    struct Param {
        std::string name;
        AnimatorParamType type;
        float value;
    };
    struct State {
        std::string name;
        AnimatorClip clip;
        float speed;
    };
    struct Transition {
        int from;
        int to;
        std::vector<AnimatorCondition> conditions;
        float exitTime;
        // Index into params_ of each condition's parameter (-1: none by that name), filled by
        // BuildIndex so that a frame compares numbers, not names.
        std::vector<int> params;
    };

    // Index of the parameter, or -1 after reporting it.
    int FindParam(std::string_view name, AnimatorParamType type) const;
    int FindState(std::string_view name) const;
    bool Holds(const Transition& transition) const;
    // Resolves the conditions' parameters and lists, per state, the transitions that can leave it
    // in the order they were added. Rebuilt on the first Advance after a parameter, state or
    // transition is added.
    void BuildIndex();
    void Enter(int state);
    void ApplyCurve() const;
    void ReportOnce(std::string_view name, std::string_view problem) const;
    std::string OwnerName() const;

    std::vector<Param> params_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    // Per state: indices into transitions_ of those from it or from any state.
    std::vector<std::vector<int>> leaving_;
    bool indexed_ = false;
    // Names already reported, so a bad name in a per-frame call logs once, not every frame.
    mutable std::vector<std::string> reported_;
    int current_ = -1;
    float stateTime_ = 0.0f;
};

}  // namespace pawtel
