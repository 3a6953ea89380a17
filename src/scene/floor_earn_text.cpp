/*
 * Adds up payouts and hands the sum to one pooled text, which is taken for the first showing and
 * kept until Clear. Add and Update share one test: a nonzero sum waits while the text is showing,
 * so gains of 5 and 7 made meanwhile come out as 12, at the place of the later one.
 */
#include "scene/floor_earn_text.hpp"

#include "engine/scene/game_object.hpp"
#include "refdata/object_pool.hpp"
#include "scene/fx_earn_proxy.hpp"
#include "scene/scene_components.hpp"

namespace pawtel {

void FloorEarnText::Add(double gain, glm::vec3 where) {
    pending_ += gain;
    where_ = where;
    Update();
}

void FloorEarnText::Update() {
    if (pending_ != 0.0 && (proxy_ == nullptr || !proxy_->IsShowing())) {
        Show();
    }
}

std::string_view FloorEarnText::ShownText() const {
    return proxy_ != nullptr && proxy_->IsShowing() && proxy_->txtEarn != nullptr
               ? std::string_view(proxy_->txtEarn->text)
               : std::string_view();
}

void FloorEarnText::Show() {
    if (proxy_ == nullptr) {
        proxy_ = TakeText();
        // The sum stays in pending_ when the pool gives no text, so the next Add or Update tries
        // again.
        if (proxy_ == nullptr) {
            return;
        }
    }
    GameObject* text = proxy_->gameObject();
    text->transform.SetWorldPosition(where_);
    text->transform.SetLocalScale(glm::vec3(SCALE));
    proxy_->Show(pending_);
    pending_ = 0.0;
}

FxEarnProxy* FloorEarnText::TakeText() {
    GameObject* text = ObjectPool::Instance().Get("Particle", "coinCount", false);
    if (text == nullptr) {
        return nullptr;
    }
    // A text that has been used before may already carry the component, so it is added only when
    // missing.
    FxEarnProxy* proxy = text->GetComponent<FxEarnProxy>();
    return proxy != nullptr ? proxy : text->AddComponent<FxEarnProxy>();
}

void FloorEarnText::Clear() {
    pending_ = 0.0;
    if (proxy_ != nullptr) {
        ObjectPool::Instance().Recycle(proxy_->gameObject(), true);
        proxy_ = nullptr;
    }
}

}  // namespace pawtel
