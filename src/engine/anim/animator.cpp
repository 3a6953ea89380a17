#include "engine/anim/animator.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"

namespace pawtel {
namespace {

constexpr int ANY_STATE = -1;

const char* MismatchText(AnimatorParamType wanted) {
    switch (wanted) {
        case AnimatorParamType::Bool:
            return "not a bool parameter:";
        case AnimatorParamType::Float:
            return "not a float parameter:";
        case AnimatorParamType::Trigger:
            return "not a trigger parameter:";
    }
    return "not that kind of parameter:";
}

}  // namespace

float AnimatorClip::Length() const {
    const float framesLength = frameRate > 0.0f ? static_cast<float>(frames.size()) / frameRate : 0.0f;
    return std::max(framesLength, curve.empty() ? 0.0f : curve.back().time);
}

std::string Animator::OwnerName() const {
    return gameObject() != nullptr ? gameObject()->Name() : std::string("?");
}

void Animator::ReportOnce(std::string_view name, std::string_view problem) const {
    if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) {
        return;
    }
    reported_.emplace_back(name);
    Log::ErrorF("Animator on {}: {} {}", OwnerName(), problem, name);
}

void Animator::AddParameter(std::string name, AnimatorParamType type, float defaultValue) {
    indexed_ = false;
    params_.push_back({std::move(name), type, type == AnimatorParamType::Float ? defaultValue : 0.0f});
    if (type == AnimatorParamType::Bool) {
        params_.back().value = defaultValue != 0.0f ? 1.0f : 0.0f;
    }
}

void Animator::AddState(std::string name, AnimatorClip clip, float stateSpeed) {
    indexed_ = false;
    states_.push_back({std::move(name), std::move(clip), std::isfinite(stateSpeed) ? stateSpeed : 1.0f});
    if (current_ < 0) {
        Enter(0);
    }
}

void Animator::AddTransition(std::string_view from, std::string_view to,
                             std::vector<AnimatorCondition> conditions, float exitTime) {
    const int fromIndex = from == "*" ? ANY_STATE : FindState(from);
    const int toIndex = FindState(to);
    if ((fromIndex < 0 && from != "*") || toIndex < 0) {
        Log::ErrorF("Animator on {}: no transition from {} to {}, unknown state", OwnerName(), from, to);
        return;
    }
    transitions_.push_back(
        {fromIndex, toIndex, std::move(conditions), std::isfinite(exitTime) ? exitTime : -1.0f, {}});
    indexed_ = false;
}

void Animator::BuildIndex() {
    for (Transition& transition : transitions_) {
        transition.params.clear();
        for (const AnimatorCondition& condition : transition.conditions) {
            const auto found = std::find_if(params_.begin(), params_.end(), [&](const Param& param) {
                return param.name == condition.param;
            });
            transition.params.push_back(found == params_.end() ? -1
                                                               : static_cast<int>(found - params_.begin()));
        }
    }
    leaving_.assign(states_.size(), {});
    for (size_t t = 0; t < transitions_.size(); ++t) {
        for (size_t state = 0; state < states_.size(); ++state) {
            const int from = transitions_[t].from;
            if (from == ANY_STATE || from == static_cast<int>(state)) {
                leaving_[state].push_back(static_cast<int>(t));
            }
        }
    }
    indexed_ = true;
}

int Animator::FindParam(std::string_view name, AnimatorParamType type) const {
    for (size_t i = 0; i < params_.size(); ++i) {
        if (params_[i].name == name) {
            if (params_[i].type == type) {
                return static_cast<int>(i);
            }
            ReportOnce(name, MismatchText(type));
            return -1;
        }
    }
    ReportOnce(name, "no parameter");
    return -1;
}

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = FindParam(name, AnimatorParamType::Bool); i >= 0) {
        params_[i].value = value ? 1.0f : 0.0f;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const int i = FindParam(name, AnimatorParamType::Bool);
    return i >= 0 && params_[i].value != 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = FindParam(name, AnimatorParamType::Float); i >= 0 && std::isfinite(value)) {
        params_[i].value = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const int i = FindParam(name, AnimatorParamType::Float);
    return i >= 0 ? params_[i].value : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    if (const int i = FindParam(name, AnimatorParamType::Trigger); i >= 0) {
        params_[i].value = 1.0f;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = FindParam(name, AnimatorParamType::Trigger); i >= 0) {
        params_[i].value = 0.0f;
    }
}

void Animator::Play(std::string_view state) {
    const int index = FindState(state);
    if (index < 0) {
        ReportOnce(state, "no state");
        return;
    }
    Enter(index);
}

void Animator::Enter(int state) {
    current_ = state;
    stateTime_ = 0.0f;
    ApplyCurve();
}

bool Animator::Holds(const Transition& transition) const {
    if (transition.from == ANY_STATE && transition.to == current_) {
        return false;
    }
    if (transition.exitTime >= 0.0f && NormalizedTime() < transition.exitTime) {
        return false;
    }
    for (size_t i = 0; i < transition.conditions.size(); ++i) {
        const AnimatorCondition& condition = transition.conditions[i];
        if (transition.params[i] < 0) {
            ReportOnce(condition.param, "a transition tests no parameter");
            return false;
        }
        const float value = params_[transition.params[i]].value;
        bool holds = false;
        switch (condition.op) {
            case ConditionOp::If:
                holds = value != 0.0f;
                break;
            case ConditionOp::IfNot:
                holds = value == 0.0f;
                break;
            case ConditionOp::Greater:
                holds = value > condition.threshold;
                break;
            case ConditionOp::Less:
                holds = value < condition.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Animator::Update() {
    Advance(Time::DeltaTime());
}

void Animator::Advance(float seconds) {
    if (current_ < 0) {
        return;
    }
    if (std::isfinite(seconds) && seconds > 0.0f && std::isfinite(speed)) {
        stateTime_ += seconds * speed * states_[current_].speed;
    }
    // The state being left still shows where its clock got to (a jump lands before it ends).
    ApplyCurve();
    if (!indexed_) {
        BuildIndex();
    }
    for (const int index : leaving_[current_]) {
        const Transition& transition = transitions_[index];
        if (Holds(transition)) {
            for (const int param : transition.params) {
                if (params_[param].type == AnimatorParamType::Trigger) {
                    params_[param].value = 0.0f;
                }
            }
            Enter(transition.to);
            return;
        }
    }
}

std::string_view Animator::CurrentState() const {
    return current_ >= 0 ? std::string_view(states_[current_].name) : std::string_view();
}

float Animator::NormalizedTime() const {
    if (current_ < 0) {
        return 0.0f;
    }
    const float length = states_[current_].clip.Length();
    return length > 0.0f ? stateTime_ / length : 1.0f;
}

int Animator::CurrentFrame() const {
    if (current_ < 0) {
        return 0;
    }
    const AnimatorClip& clip = states_[current_].clip;
    const int count = static_cast<int>(clip.frames.size());
    if (count == 0 || !(clip.frameRate > 0.0f)) {
        return 0;
    }
    const int frame = static_cast<int>(std::floor(std::max(0.0f, stateTime_) * clip.frameRate));
    return clip.loop ? frame % count : std::min(frame, count - 1);
}

std::string_view Animator::CurrentSprite() const {
    if (current_ < 0 || states_[current_].clip.frames.empty()) {
        return {};
    }
    return states_[current_].clip.frames[CurrentFrame()];
}

void Animator::ApplyCurve() const {
    if (current_ < 0 || gameObject() == nullptr || states_[current_].clip.curve.empty()) {
        return;
    }
    const AnimatorClip& clip = states_[current_].clip;
    const float length = clip.curve.back().time;
    float time = std::max(0.0f, stateTime_);
    if (clip.loop && length > 0.0f) {
        time = std::fmod(time, length);
    }
    // The last key at or before the time, blended towards the next one.
    const auto next = std::upper_bound(clip.curve.begin(), clip.curve.end(), time,
                                       [](float t, const TransformKey& key) { return t < key.time; });
    const TransformKey& to = next == clip.curve.end() ? clip.curve.back() : *next;
    const TransformKey& from = next == clip.curve.begin() ? to : *(next - 1);
    const float span = to.time - from.time;
    const float blend = span > 0.0f ? std::clamp((time - from.time) / span, 0.0f, 1.0f) : 0.0f;
    Transform& transform = gameObject()->transform;
    transform.localPosition = glm::mix(from.position, to.position, blend);
    transform.SetLocalEulerDegrees(glm::mix(from.eulerDegrees, to.eulerDegrees, blend));
    transform.localScale = glm::mix(from.scale, to.scale, blend);
}

void Animator::Configure(const nlohmann::json& fields) {
    const std::string owner = OwnerName();
    const TemplateFields reader(fields, TYPE_NAME, owner);
    if (reader.Has("parameters") && fields["parameters"].is_array()) {
        for (const nlohmann::json& entry : fields["parameters"]) {
            const TemplateFields item(entry, TYPE_NAME, owner);
            std::string name;
            AnimatorParamType type = AnimatorParamType::Bool;
            float value = 0.0f;
            item.Read("name", name);
            item.ReadEnum("type", type,
                          {{"Bool", AnimatorParamType::Bool},
                           {"Float", AnimatorParamType::Float},
                           {"Trigger", AnimatorParamType::Trigger}});
            if (item.Has("default") && entry["default"].is_boolean()) {
                value = entry["default"].get<bool>() ? 1.0f : 0.0f;
            } else {
                item.Read("default", value);
            }
            AddParameter(std::move(name), type, value);
        }
    }
    if (reader.Has("states") && fields["states"].is_array()) {
        for (const nlohmann::json& entry : fields["states"]) {
            const TemplateFields item(entry, TYPE_NAME, owner);
            std::string name;
            AnimatorClip clip;
            float stateSpeed = 1.0f;
            item.Read("name", name);
            item.Read("frameRate", clip.frameRate);
            item.Read("loop", clip.loop);
            item.Read("speed", stateSpeed);
            if (item.Has("frames") && entry["frames"].is_array()) {
                for (const nlohmann::json& frame : entry["frames"]) {
                    if (frame.is_string()) {
                        clip.frames.push_back(frame.get<std::string>());
                    }
                }
            }
            if (item.Has("curve") && entry["curve"].is_array()) {
                for (const nlohmann::json& keyFields : entry["curve"]) {
                    const TemplateFields keyReader(keyFields, TYPE_NAME, owner);
                    TransformKey key;
                    keyReader.Read("time", key.time);
                    keyReader.Read("position", key.position);
                    keyReader.Read("euler", key.eulerDegrees);
                    keyReader.Read("scale", key.scale);
                    clip.curve.push_back(key);
                }
                std::stable_sort(
                    clip.curve.begin(), clip.curve.end(),
                    [](const TransformKey& a, const TransformKey& b) { return a.time < b.time; });
            }
            AddState(std::move(name), std::move(clip), stateSpeed);
        }
    }
    if (reader.Has("transitions") && fields["transitions"].is_array()) {
        for (const nlohmann::json& entry : fields["transitions"]) {
            const TemplateFields item(entry, TYPE_NAME, owner);
            std::string from = "*";
            std::string to;
            float exitTime = -1.0f;
            item.Read("from", from);
            item.Read("to", to);
            item.Read("exitTime", exitTime);
            std::vector<AnimatorCondition> conditions;
            if (item.Has("conditions") && entry["conditions"].is_array()) {
                for (const nlohmann::json& conditionFields : entry["conditions"]) {
                    const TemplateFields conditionReader(conditionFields, TYPE_NAME, owner);
                    AnimatorCondition condition;
                    conditionReader.Read("param", condition.param);
                    conditionReader.ReadEnum("op", condition.op,
                                             {{"If", ConditionOp::If},
                                              {"IfNot", ConditionOp::IfNot},
                                              {"Greater", ConditionOp::Greater},
                                              {"Less", ConditionOp::Less}});
                    conditionReader.Read("value", condition.threshold);
                    conditions.push_back(std::move(condition));
                }
            }
            AddTransition(from, to, std::move(conditions), exitTime);
        }
    }
    std::string initial;
    reader.Read("default", initial);
    if (!initial.empty()) {
        Play(initial);
    }
}

}  // namespace pawtel
