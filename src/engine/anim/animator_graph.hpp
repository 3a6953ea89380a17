#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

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

// The parameters, states and transitions of an animator: everything but where a copy stands.
// A scene template reads it once and every copy built from that template shares it, so a hotel
// full of dogs holds one graph per kind of dog, not one per dog.
//
// Indices are kept up to date as parts are added, in any order: a transition may name a
// parameter added after it, and a state added later is left by the any-state transitions.
class AnimatorGraph : public SharedConfig {
  public:
    static constexpr int ANY_STATE = -1;

    struct Param {
        std::string name;
        AnimatorParamType type;
        float defaultValue;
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
        // Index of each condition's parameter (-1: none by that name), so that a frame compares
        // numbers, not names.
        std::vector<int> params;
    };

    // Template fields as documented on Animator; problems are logged against owner.
    static AnimatorGraph Read(const nlohmann::json& fields, std::string_view owner);

    void AddParameter(std::string name, AnimatorParamType type, float defaultValue);
    void AddState(std::string name, AnimatorClip clip, float stateSpeed);
    // from "*" is any state. False, adding nothing, when either state is unknown.
    bool AddTransition(std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions,
                       float exitTime);

    int FindParam(std::string_view name) const;
    int FindState(std::string_view name) const;

    const std::vector<Param>& Params() const { return params_; }
    const std::vector<State>& States() const { return states_; }
    const Transition& TransitionAt(int index) const { return transitions_[index]; }
    // Transitions that can leave the state, from it or from any state, in the order added.
    const std::vector<int>& Leaving(int state) const { return leaving_[state]; }
    // The template's "default" state, played when a copy is configured; empty for the first state.
    const std::string& DefaultState() const { return defaultState_; }

  private:
    void ReadParameters(const nlohmann::json& fields, std::string_view owner);
    void ReadStates(const nlohmann::json& fields, std::string_view owner);
    void ReadTransitions(const nlohmann::json& fields, std::string_view owner);

    std::vector<Param> params_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::vector<int>> leaving_;
    std::string defaultState_;
};

}  // namespace pawtel
