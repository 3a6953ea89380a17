/*
 * Runs a clip state machine over a graph that may be shared with other animators. The setters
 * write into values_; Advance moves the clock, poses the object from the current state's curve and
 * then looks for a transition, ending in Enter if one fires. Parameters and states are plain
 * indices into the graph, so values_ has to stay as long as the graph's parameter list, and
 * current_ is -1 until a state exists. Whatever could let a transition fire clears settled_, and
 * Advance skips the search while it is set.
 */
#include "engine/anim/animator.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"

namespace pawtel {
namespace {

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

// One empty graph serves every animator not yet configured, so graph_ has something to point at
// from the start. Sharing it works because OwnGraph copies it before anything is added.
const std::shared_ptr<const AnimatorGraph>& EmptyGraph() {
    static const std::shared_ptr<const AnimatorGraph> EMPTY = std::make_shared<const AnimatorGraph>();
    return EMPTY;
}

// Greater and Less are strict: with a threshold of 0.5, a value of exactly 0.5 satisfies neither.
bool ConditionHolds(const AnimatorCondition& condition, float value) {
    switch (condition.op) {
        case ConditionOp::If:
            return value != 0.0f;
        case ConditionOp::IfNot:
            return value == 0.0f;
        case ConditionOp::Greater:
            return value > condition.threshold;
        case ConditionOp::Less:
            return value < condition.threshold;
    }
    return false;
}

}  // namespace

Animator::Animator() : graph_(EmptyGraph()) {}

std::string Animator::OwnerName() const {
    return gameObject() != nullptr ? gameObject()->Name() : std::string("?");
}

// The name alone is the key, not the problem: a name once logged as a missing state stays silent
// if it later fails as a parameter.
void Animator::ReportOnce(std::string_view name, std::string_view problem) const {
    if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) {
        return;
    }
    reported_.emplace_back(name);
    Log::ErrorF("Animator on {}: {} {}", OwnerName(), problem, name);
}

void Animator::Configure(const nlohmann::json& fields) {
    std::shared_ptr<const SharedConfig> unshared;
    ConfigureShared(fields, unshared);
}

// The first call finds the slot empty, reads the fields and leaves its graph there; later calls
// with the same slot take that graph without parsing again. A slot holding another kind of config
// fails the cast and is replaced too.
void Animator::ConfigureShared(const nlohmann::json& fields, std::shared_ptr<const SharedConfig>& shared) {
    auto graph = std::dynamic_pointer_cast<const AnimatorGraph>(shared);
    if (graph == nullptr) {
        graph = std::make_shared<const AnimatorGraph>(AnimatorGraph::Read(fields, OwnerName()));
        shared = graph;
    }
    UseGraph(std::move(graph));
}

void Animator::UseGraph(std::shared_ptr<const AnimatorGraph> graph) {
    graph_ = std::move(graph);
    // Without this, the next Add call would write to the old private graph while graph_ points at
    // the new one.
    ownGraph_.reset();
    values_.clear();
    settled_ = false;
    for (const AnimatorGraph::Param& param : graph_->Params()) {
        values_.push_back(param.defaultValue);
    }
    current_ = -1;
    // State 0 goes in first as the fallback: if the default name is unknown, Play logs it and
    // leaves this state running.
    if (!graph_->States().empty()) {
        Enter(0);
    }
    if (!graph_->DefaultState().empty()) {
        Play(graph_->DefaultState());
    }
}

// The copy keeps the order of parameters and states, so values_ and current_ stay valid. Both
// pointers then refer to the same object, and edits made through ownGraph_ are seen through
// graph_.
AnimatorGraph& Animator::OwnGraph() {
    if (ownGraph_ == nullptr) {
        ownGraph_ = std::make_shared<AnimatorGraph>(*graph_);
        graph_ = ownGraph_;
    }
    return *ownGraph_;
}

void Animator::AddParameter(std::string name, AnimatorParamType type, float defaultValue) {
    AnimatorGraph& graph = OwnGraph();
    graph.AddParameter(std::move(name), type, defaultValue);
    // Keeps values_ in step with the parameter list, starting from the default the graph stored.
    // Values already set are not touched.
    values_.push_back(graph.Params().back().defaultValue);
    settled_ = false;
}

void Animator::AddState(std::string name, AnimatorClip clip, float stateSpeed) {
    OwnGraph().AddState(std::move(name), std::move(clip), stateSpeed);
    if (current_ < 0) {
        Enter(0);
    }
}

void Animator::AddTransition(std::string_view from, std::string_view to,
                             std::vector<AnimatorCondition> conditions, float exitTime) {
    if (!OwnGraph().AddTransition(from, to, std::move(conditions), exitTime)) {
        Log::ErrorF("Animator on {}: no transition from {} to {}, unknown state", OwnerName(), from, to);
    }
    // The new transition may leave the current state, so a search that found nothing before has to
    // run again.
    settled_ = false;
}

int Animator::FindParam(std::string_view name, AnimatorParamType type) const {
    const int index = graph_->FindParam(name);
    if (index < 0) {
        ReportOnce(name, "no parameter");
        return -1;
    }
    if (graph_->Params()[index].type != type) {
        ReportOnce(name, MismatchText(type));
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = FindParam(name, AnimatorParamType::Bool); i >= 0) {
        // Every type is kept as a float, so If and IfNot can test bools and triggers alike as zero
        // or nonzero.
        SetValue(i, value ? 1.0f : 0.0f);
    }
}

bool Animator::GetBool(std::string_view name) const {
    const int i = FindParam(name, AnimatorParamType::Bool);
    return i >= 0 && values_[i] != 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    // Infinity and NaN are dropped without a log, leaving the old value. A stored NaN would differ
    // from itself in SetValue, so each call would restart the search.
    if (const int i = FindParam(name, AnimatorParamType::Float); i >= 0 && std::isfinite(value)) {
        SetValue(i, value);
    }
}

float Animator::GetFloat(std::string_view name) const {
    const int i = FindParam(name, AnimatorParamType::Float);
    return i >= 0 ? values_[i] : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    if (const int i = FindParam(name, AnimatorParamType::Trigger); i >= 0) {
        SetValue(i, 1.0f);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = FindParam(name, AnimatorParamType::Trigger); i >= 0) {
        SetValue(i, 0.0f);
    }
}

// Conditions and exit times are not consulted, set triggers stay set, and playing the current
// state restarts it.
void Animator::Play(std::string_view state) {
    const int index = graph_->FindState(state);
    if (index < 0) {
        ReportOnce(state, "no state");
        return;
    }
    Enter(index);
}

void Animator::SetValue(int param, float value) {
    // Writing the same value each frame must not clear settled_, or the search would run every
    // frame for nothing.
    if (values_[param] != value) {
        values_[param] = value;
        settled_ = false;
    }
}

bool Animator::LeavesOnTime() const {
    for (const int index : graph_->Leaving(current_)) {
        if (graph_->TransitionAt(index).exitTime >= 0.0f) {
            return true;
        }
    }
    return false;
}

// The clock is reset before ApplyCurve, so the object takes the new state's first pose at once and
// not an Advance later. The index must be that of an existing state.
void Animator::Enter(int state) {
    current_ = state;
    stateTime_ = 0.0f;
    settled_ = false;
    ApplyCurve();
}

bool Animator::Holds(const AnimatorGraph::Transition& transition) const {
    // An any-state transition does not re-enter its own target, or it would restart the clip on
    // each Advance while its conditions held. A transition written from a state to itself is still
    // allowed.
    if (transition.from == AnimatorGraph::ANY_STATE && transition.to == current_) {
        return false;
    }
    if (transition.exitTime >= 0.0f && NormalizedTime() < transition.exitTime) {
        return false;
    }
    for (size_t i = 0; i < transition.conditions.size(); ++i) {
        // A condition whose parameter does not exist blocks the transition rather than being
        // passed over.
        if (transition.params[i] < 0) {
            ReportOnce(transition.conditions[i].param, "a transition tests no parameter");
            return false;
        }
        if (!ConditionHolds(transition.conditions[i], values_[transition.params[i]])) {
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
    // Time is scaled twice: 0.1 seconds at speed 3 in a state of speed 0.5 adds 0.15. A zero,
    // negative or non-finite step leaves the clock alone, but the pose is still applied.
    if (std::isfinite(seconds) && seconds > 0.0f && std::isfinite(speed)) {
        stateTime_ += seconds * speed * graph_->States()[current_].speed;
    }
    // The state being left still shows where its clock got to (a jump lands before it ends).
    ApplyCurve();
    if (settled_) {
        return;
    }
    for (const int index : graph_->Leaving(current_)) {
        const AnimatorGraph::Transition& transition = graph_->TransitionAt(index);
        if (Holds(transition)) {
            // Holds turns down transitions with a -1 index, so these can be used directly. Writing
            // past SetValue works because Enter clears settled_. Triggers this transition did not
            // test stay set.
            for (const int param : transition.params) {
                if (graph_->Params()[param].type == AnimatorParamType::Trigger) {
                    values_[param] = 0.0f;
                }
            }
            Enter(transition.to);
            return;
        }
    }
    // With an exit time pending, the passing clock alone can make a transition hold, so the search
    // must go on.
    settled_ = !LeavesOnTime();
}

// Points into the graph's state list, so it must not be kept across AddState or a new
// configuration.
const AnimatorClip* Animator::CurrentClip() const {
    return current_ >= 0 ? &graph_->States()[current_].clip : nullptr;
}

std::string_view Animator::CurrentState() const {
    return current_ >= 0 ? std::string_view(graph_->States()[current_].name) : std::string_view();
}

float Animator::NormalizedTime() const {
    const AnimatorClip* clip = CurrentClip();
    if (clip == nullptr) {
        return 0.0f;
    }
    const float length = clip->Length();
    // Looping clips run past 1: 2.5 seconds into a 1 second clip gives 2.5. A clip without length
    // counts as played once, so an exit time of 1 passes at once.
    return length > 0.0f ? stateTime_ / length : 1.0f;
}

int Animator::CurrentFrame() const {
    const AnimatorClip* clip = CurrentClip();
    if (clip == nullptr) {
        return 0;
    }
    const int count = static_cast<int>(clip->frames.size());
    if (count == 0 || !(clip->frameRate > 0.0f)) {
        return 0;
    }
    // A negative speed can take the clock below zero, which shows frame 0. With 4 frames at 10 per
    // second, 0.55 seconds gives frame 5: a loop shows 5 % 4 = 1, a single play holds the last, 3.
    const int frame = static_cast<int>(std::floor(std::max(0.0f, stateTime_) * clip->frameRate));
    return clip->loop ? frame % count : std::min(frame, count - 1);
}

std::string_view Animator::CurrentSprite() const {
    const AnimatorClip* clip = CurrentClip();
    if (clip == nullptr || clip->frames.empty()) {
        return {};
    }
    return clip->frames[CurrentFrame()];
}

void Animator::ApplyCurve() const {
    const AnimatorClip* clip = CurrentClip();
    if (clip == nullptr || gameObject() == nullptr || clip->curve.empty()) {
        return;
    }
    // The curve wraps on its own last key, not on Length(): with frames lasting 2 seconds and keys
    // ending at 1, it runs twice per play of the clip.
    const float length = clip->curve.back().time;
    float time = std::max(0.0f, stateTime_);
    if (clip->loop && length > 0.0f) {
        time = std::fmod(time, length);
    }
    // The last key at or before the time, blended towards the next one.
    const auto next = std::upper_bound(clip->curve.begin(), clip->curve.end(), time,
                                       [](float t, const TransformKey& key) { return t < key.time; });
    // With keys at 0, 1 and 3 seconds, time 1.5 lies between the last two and blends by 0.5 / 2 =
    // 0.25. Before the first key or after the last, both ends are the same key, so the span is 0
    // and that pose holds.
    const TransformKey& to = next == clip->curve.end() ? clip->curve.back() : *next;
    const TransformKey& from = next == clip->curve.begin() ? to : *(next - 1);
    const float span = to.time - from.time;
    const float blend = span > 0.0f ? std::clamp((time - from.time) / span, 0.0f, 1.0f) : 0.0f;
    Transform& transform = gameObject()->transform;
    transform.SetLocalPosition(glm::mix(from.position, to.position, blend));
    // Angles are blended as plain numbers, not by the shortest turn: halfway from 350 to 10 is
    // 180.
    const glm::vec3 euler = glm::mix(from.eulerDegrees, to.eulerDegrees, blend);
    if (!curveRotationBuilt_ || euler != curveEuler_) {
        curveRotation_ = glm::quat(glm::radians(euler));
        curveEuler_ = euler;
        curveRotationBuilt_ = true;
    }
    transform.SetLocalRotation(curveRotation_);
    transform.SetLocalScale(glm::mix(from.scale, to.scale, blend));
}

}  // namespace pawtel
