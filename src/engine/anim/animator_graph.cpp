/*
 * Builds the animator's graph, from template JSON or part by part, and turns names into indices so
 * that playback does not search for them. The Read methods only parse; they pass their results to
 * the same Add methods that code uses, which keep the links right. Three pairs of lists must stay
 * in step: leaving_ has one entry per state, and a transition's params has one entry per
 * condition. Indices stay valid because parts are only appended, never removed or reordered.
 */
#include "engine/anim/animator_graph.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/template_fields.hpp"
#include "engine/services/log.hpp"

namespace pawtel {
namespace {

constexpr const char* COMPONENT = "Animator";

// The entries of an array field; none when it is absent or not an array.
const nlohmann::json& ArrayField(const nlohmann::json& fields, const TemplateFields& reader,
                                 const char* key) {
    // Static, so the returned reference outlives the call. Has is asked first because a const JSON
    // object must not be indexed with a missing key.
    static const nlohmann::json NONE = nlohmann::json::array();
    return reader.Has(key) && fields[key].is_array() ? fields[key] : NONE;
}

AnimatorClip ReadClip(const nlohmann::json& entry, const TemplateFields& item, std::string_view owner) {
    AnimatorClip clip;
    item.Read("frameRate", clip.frameRate);
    item.Read("loop", clip.loop);
    for (const nlohmann::json& frame : ArrayField(entry, item, "frames")) {
        // An entry that is not a string is skipped and the later frames move up: "a", 3, "b" gives
        // two frames.
        if (frame.is_string()) {
            clip.frames.push_back(frame.get<std::string>());
        }
    }
    for (const nlohmann::json& keyFields : ArrayField(entry, item, "curve")) {
        const TemplateFields keyReader(keyFields, COMPONENT, owner);
        TransformKey key;
        keyReader.Read("time", key.time);
        keyReader.Read("position", key.position);
        keyReader.Read("euler", key.eulerDegrees);
        keyReader.Read("scale", key.scale);
        clip.curve.push_back(key);
    }
    // Playback searches the keys by time and takes the last as the curve's end, so they must be
    // sorted. The sort is stable: two keys at the same time keep their template order and make the
    // pose jump from the first to the second.
    std::stable_sort(clip.curve.begin(), clip.curve.end(),
                     [](const TransformKey& a, const TransformKey& b) { return a.time < b.time; });
    return clip;
}

// The threshold is read for every op, though only Greater and Less use it when tested.
AnimatorCondition ReadCondition(const nlohmann::json& fields, std::string_view owner) {
    const TemplateFields reader(fields, COMPONENT, owner);
    AnimatorCondition condition;
    reader.Read("param", condition.param);
    reader.ReadEnum("op", condition.op,
                    {{"If", ConditionOp::If},
                     {"IfNot", ConditionOp::IfNot},
                     {"Greater", ConditionOp::Greater},
                     {"Less", ConditionOp::Less}});
    reader.Read("value", condition.threshold);
    return condition;
}

}  // namespace

// 8 frames at 10 per second last 0.8 s; with a last key at 1.5 the length is 1.5. A frame rate of
// zero or less gives the frames no length, which also avoids the division.
float AnimatorClip::Length() const {
    const float framesLength = frameRate > 0.0f ? static_cast<float>(frames.size()) / frameRate : 0.0f;
    return std::max(framesLength, curve.empty() ? 0.0f : curve.back().time);
}

// States must be read before transitions, since AddTransition refuses states it cannot find. The
// default state is kept as a name and not checked here; the animator looks it up when it starts on
// the graph.
AnimatorGraph AnimatorGraph::Read(const nlohmann::json& fields, std::string_view owner) {
    AnimatorGraph graph;
    graph.ReadParameters(fields, owner);
    graph.ReadStates(fields, owner);
    graph.ReadTransitions(fields, owner);
    TemplateFields(fields, COMPONENT, owner).Read("default", graph.defaultState_);
    return graph;
}

void AnimatorGraph::ReadParameters(const nlohmann::json& fields, std::string_view owner) {
    const TemplateFields reader(fields, COMPONENT, owner);
    for (const nlohmann::json& entry : ArrayField(fields, reader, "parameters")) {
        const TemplateFields item(entry, COMPONENT, owner);
        std::string name;
        AnimatorParamType type = AnimatorParamType::Bool;
        float value = 0.0f;
        item.Read("name", name);
        item.ReadEnum("type", type,
                      {{"Bool", AnimatorParamType::Bool},
                       {"Float", AnimatorParamType::Float},
                       {"Trigger", AnimatorParamType::Trigger}});
        // A JSON true or false is turned into 1 or 0 by hand, because the other branch reads the
        // default as a number.
        if (item.Has("default") && entry["default"].is_boolean()) {
            value = entry["default"].get<bool>() ? 1.0f : 0.0f;
        } else {
            item.Read("default", value);
        }
        AddParameter(std::move(name), type, value);
    }
}

void AnimatorGraph::ReadStates(const nlohmann::json& fields, std::string_view owner) {
    const TemplateFields reader(fields, COMPONENT, owner);
    for (const nlohmann::json& entry : ArrayField(fields, reader, "states")) {
        const TemplateFields item(entry, COMPONENT, owner);
        std::string name;
        float stateSpeed = 1.0f;
        item.Read("name", name);
        item.Read("speed", stateSpeed);
        AddState(std::move(name), ReadClip(entry, item, owner), stateSpeed);
    }
}

void AnimatorGraph::ReadTransitions(const nlohmann::json& fields, std::string_view owner) {
    const TemplateFields reader(fields, COMPONENT, owner);
    for (const nlohmann::json& entry : ArrayField(fields, reader, "transitions")) {
        const TemplateFields item(entry, COMPONENT, owner);
        std::string from = "*";
        std::string to;
        float exitTime = -1.0f;
        item.Read("from", from);
        item.Read("to", to);
        item.Read("exitTime", exitTime);
        std::vector<AnimatorCondition> conditions;
        for (const nlohmann::json& conditionFields : ArrayField(entry, item, "conditions")) {
            conditions.push_back(ReadCondition(conditionFields, owner));
        }
        // A transition that fails is logged and left out, and the rest still load.
        if (!AddTransition(from, to, std::move(conditions), exitTime)) {
            Log::ErrorF("Animator on {}: no transition from {} to {}, unknown state", owner, from, to);
        }
    }
}

void AnimatorGraph::AddParameter(std::string name, AnimatorParamType type, float defaultValue) {
    // A Float keeps its default, a Bool becomes exactly 0 or 1 (0.5 gives 1), and a Trigger starts
    // unset whatever default was passed.
    float value = 0.0f;
    if (type == AnimatorParamType::Float) {
        value = defaultValue;
    } else if (type == AnimatorParamType::Bool) {
        value = defaultValue != 0.0f ? 1.0f : 0.0f;
    }
    // The index is the slot the push below will fill. The loop must come before that push, which
    // moves the name away.
    const int index = static_cast<int>(params_.size());
    // Conditions that named it before it existed resolve now; an earlier one of the name wins.
    for (Transition& transition : transitions_) {
        for (size_t i = 0; i < transition.conditions.size(); ++i) {
            if (transition.params[i] < 0 && transition.conditions[i].param == name) {
                transition.params[i] = index;
            }
        }
    }
    params_.push_back({std::move(name), type, value});
}

void AnimatorGraph::AddState(std::string name, AnimatorClip clip, float stateSpeed) {
    // A speed that is not finite becomes 1, as it would otherwise spoil the state's clock for
    // good.
    states_.push_back({std::move(name), std::move(clip), std::isfinite(stateSpeed) ? stateSpeed : 1.0f});
    // The new state needs its own list even if it stays empty, because Leaving indexes by state.
    // Going through the transitions in order keeps their priority: if 1 and 3 are any-state, the
    // list is 1, 3.
    std::vector<int>& leaving = leaving_.emplace_back();
    for (size_t t = 0; t < transitions_.size(); ++t) {
        if (transitions_[t].from == ANY_STATE) {
            leaving.push_back(static_cast<int>(t));
        }
    }
}

bool AnimatorGraph::AddTransition(std::string_view from, std::string_view to,
                                  std::vector<AnimatorCondition> conditions, float exitTime) {
    // The flag is needed because ANY_STATE and a failed FindState are both -1; without it an
    // unknown source would pass as any state.
    const bool fromAny = from == "*";
    const int fromIndex = fromAny ? ANY_STATE : FindState(from);
    const int toIndex = FindState(to);
    if ((fromIndex < 0 && !fromAny) || toIndex < 0) {
        return false;
    }
    // An unknown parameter gives -1, which blocks the transition until AddParameter fills the
    // index in.
    std::vector<int> params;
    params.reserve(conditions.size());
    for (const AnimatorCondition& condition : conditions) {
        params.push_back(FindParam(condition.param));
    }
    const int index = static_cast<int>(transitions_.size());
    transitions_.push_back({fromIndex, toIndex, std::move(conditions),
                            std::isfinite(exitTime) ? exitTime : -1.0f, std::move(params)});
    // An any-state transition goes into every list, its own target's included; the animator skips
    // it while that target is current. Appending keeps the order added, which decides which one
    // fires first.
    for (size_t state = 0; state < states_.size(); ++state) {
        if (fromAny || fromIndex == static_cast<int>(state)) {
            leaving_[state].push_back(index);
        }
    }
    return true;
}

// Returns the first match, so a later parameter with the same name is not reachable by name.
int AnimatorGraph::FindParam(std::string_view name) const {
    const auto found =
        std::find_if(params_.begin(), params_.end(), [&](const Param& param) { return param.name == name; });
    return found == params_.end() ? -1 : static_cast<int>(found - params_.begin());
}

int AnimatorGraph::FindState(std::string_view name) const {
    const auto found =
        std::find_if(states_.begin(), states_.end(), [&](const State& state) { return state.name == name; });
    return found == states_.end() ? -1 : static_cast<int>(found - states_.begin());
}

}  // namespace pawtel
