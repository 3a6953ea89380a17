#pragma once

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_graph.hpp"
#include "engine/scene/component.hpp"

namespace pawtel {

// A state machine of clips driven by named parameters. Each Advance: the clock moves on, then the
// first transition from the current state (or from any state, "*") whose conditions all hold
// fires; the triggers it tested are used up. A transition with an exit time waits until that
// share of the clip has played (1 = the end of a clip that does not loop). At most one transition
// per Advance, so two states that point at each other cannot spin.
//
// The graph (parameters, states, transitions) is shared by every copy of a template; a copy holds
// only its parameter values, its state and its clock. Adding to the graph of one animator gives
// it a graph of its own first, so the other copies never change.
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

    Animator();

    void Configure(const nlohmann::json& fields) override;
    void ConfigureShared(const nlohmann::json& fields, std::shared_ptr<const SharedConfig>& shared) override;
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
    const std::shared_ptr<const AnimatorGraph>& Graph() const { return graph_; }

    // Playback speed: 0 pauses, 3 plays three times as fast.
    float speed = 1.0f;

  private:
    // Starts over on the graph: default values, its default state.
    void UseGraph(std::shared_ptr<const AnimatorGraph> graph);
    // The graph, made this animator's own first if others share it.
    AnimatorGraph& OwnGraph();
    // Index of the parameter, or -1 after reporting it.
    int FindParam(std::string_view name, AnimatorParamType type) const;
    bool Holds(const AnimatorGraph::Transition& transition) const;
    void SetValue(int param, float value);
    // True when a way out of the current state waits for a share of its clip to play.
    bool LeavesOnTime() const;
    void Enter(int state);
    void ApplyCurve() const;
    const AnimatorClip* CurrentClip() const;
    void ReportOnce(std::string_view name, std::string_view problem) const;
    std::string OwnerName() const;

    std::shared_ptr<const AnimatorGraph> graph_;
    // Set once this animator has a graph no one else holds, which it may change.
    std::shared_ptr<AnimatorGraph> ownGraph_;
    // One value per graph parameter.
    std::vector<float> values_;
    // Names already reported, so a bad name in a per-frame call logs once, not every frame.
    mutable std::vector<std::string> reported_;
    int current_ = -1;
    float stateTime_ = 0.0f;
    // Set when the last look found no transition to take and none of the current state's ways out
    // waits for an exit time: their conditions test only the parameters, so until a parameter
    // changes or another state is entered, looking again would find nothing again.
    bool settled_ = false;
    // The rotation last built from the curve's angles: most curves keep their angles while they
    // move and scale, and building a rotation from angles costs three sines and cosines.
    mutable glm::vec3 curveEuler_{0.0f};
    mutable glm::quat curveRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool curveRotationBuilt_ = false;
};

}  // namespace pawtel
