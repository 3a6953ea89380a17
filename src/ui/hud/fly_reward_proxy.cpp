/*
 * Runs the flying bonus from a ShowFlyReward message to its hiding. OnShowFlyReward starts the
 * flight in, picks the offer and shows the item; Drift then reschedules itself until a tap or
 * until Update calls FlyOut. Three tween handles carry the motion, and StopMove ends them together
 * before another phase begins. Hide sends HideFlyReward, stops the motion and hides the item.
 */
#include "ui/hud/fly_reward_proxy.hpp"

#include "core/send.hpp"
#include "engine/anim/tween_mgr.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/services/random.hpp"
#include "engine/services/services.hpp"
#include "model/factory_mgr.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/hud/fly_reward_window.hpp"

namespace pawtel {
namespace {

std::string_view ModelName(FlyRewardType type) {
    switch (type) {
        case FlyRewardType::AutoCollect:
            return "Bonus_1";
        case FlyRewardType::Boost:
            return "Bonus_2";
        case FlyRewardType::Coin:
            break;
    }
    return "Bonus_3";
}

glm::vec3 ToLocal(glm::vec3 point) {
    return {point.x * FlyRewardProxy::UNITS, point.y * FlyRewardProxy::UNITS, 0.0f};
}

}  // namespace

FlyRewardProxy::FlyRewardProxy(GameObject* item) : ItemGO(item) {
    if (ItemGO == nullptr) {
        return;
    }
    btnReward = FindControl<Button>(*ItemGO, "Button");
    if (GameObject* models = ItemGO->Find("Button/fly")) {
        for (const auto& model : models->Children()) {
            rewardModelList.push_back(model.get());
        }
    }
    // The offset is added once to every point, so y 3 becomes 2. repePos moves along with posList
    // because PickHoverPoint compares the two for equality.
    spawnPos += offsetPos;
    repePos += offsetPos;
    for (glm::vec3& point : posList) {
        point += offsetPos;
    }
    ItemGO->SetActive(false);
}

void FlyRewardProxy::OnOpen() {
    Hide();
    OnTap(btnReward, [this] { OnRewardClick(); });
    msgScope_.Register<&FlyRewardProxy::OnShowFlyReward>(SendType::ShowFlyReward, this);
}

void FlyRewardProxy::OnClose() {
    Hide();
    ClearTap(btnReward);
    msgScope_.Clear();
}

// The message goes out even when the item is already hidden, as in OnOpen and OnClose.
void FlyRewardProxy::Hide() {
    Send::SendMsg(SendType::HideFlyReward);
    StopMove();
    SetShown(ItemGO, false);
}

bool FlyRewardProxy::IsShown() const {
    return ItemGO != nullptr && ItemGO->ActiveSelf();
}

// ToLocal drops the depth, so Z_POS is put back instead of being read from the transform.
glm::vec3 FlyRewardProxy::Position() const {
    if (ItemGO == nullptr) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 local = ItemGO->transform.LocalPosition();
    return {local.x / UNITS, local.y / UNITS, Z_POS};
}

void FlyRewardProxy::PlaceAt(glm::vec3 point) {
    ItemGO->transform.SetLocalPosition(ToLocal(point));
}

void FlyRewardProxy::StopMove() {
    TweenMgr& tweens = TweenMgr::Instance();
    tweens.Kill(moveTW);
    tweens.Kill(repeTW);
    tweens.Kill(coDelay);
    moveTW = repeTW = coDelay = TweenHandle{};
}

void FlyRewardProxy::PickHoverPoint() {
    Random& random = Services::GetPresentationRandom();
    glm::vec3 next = repePos;
    // Ends because posList holds three different points, so at least two of them differ from
    // repePos.
    while (next == repePos) {
        next = posList[static_cast<size_t>(random.RangeInt(0, static_cast<int>(posList.size())))];
    }
    repePos = next;
}

// Only x advances evenly. From (2, 2) to (-2, -1) the step is -0.8, giving x 2, 1.2, 0.4, -0.4; y
// stays near 1.2 * 2 = 2.4, with odd points above and even points below. The fifth point is then
// replaced by the end itself, so the last leg is longer, from -0.4 to -2.
FlyRewardProxy::Path FlyRewardProxy::MakePath(glm::vec3 start, glm::vec3 end) {
    Random& random = Services::GetPresentationRandom();
    Path points{};
    points[0] = {start.x, 1.2f * start.y, start.z};
    for (int i = 1; i < PATH_POINTS; ++i) {
        const float wobble = i % 2 == 1 ? random.RangeFloat(0.05f, 0.15f) : random.RangeFloat(-0.15f, -0.05f);
        points[static_cast<size_t>(i)] = {
            points[static_cast<size_t>(i - 1)].x + (end.x - start.x) / PATH_POINTS, 1.2f * start.y + wobble,
            Z_POS};
    }
    points[PATH_POINTS - 1] = end;
    return points;
}

void FlyRewardProxy::MoveAlong(const Path& points, TweenHandle& handle) {
    Path local{};
    for (size_t i = 0; i < points.size(); ++i) {
        local[i] = ToLocal(points[i]);
    }
    // isRecycle must be set before the call: it selects the 2 s flight out, which hides the item
    // on arrival, over the 4 s drift.
    const float seconds = isRecycle ? FLY_TIME : ANIM_TIME;
    Tween& tween = TweenMgr::Instance()
                       .MoveLocalPath(*ItemGO, local, seconds)
                       .SetPathResolution(DEFAULT_PATH_RESOLUTION)
                       .SetEase(Ease::InOutQuad);
    if (isRecycle) {
        tween.OnComplete([this] { Hide(); });
    }
    handle = tween.Handle();
}

void FlyRewardProxy::OnShowFlyReward() {
    if (ItemGO == nullptr) {
        return;
    }
    isRecycle = false;
    StopMove();
    PickHoverPoint();
    PlaceAt(spawnPos);
    dir = 1;
    startTime = Time::SinceStart();
    moveTW = TweenMgr::Instance()
                 .MoveLocal(*ItemGO, ToLocal(repePos), FLY_TIME)
                 .SetEase(Ease::InOutQuad)
                 .OnComplete([this] { Drift(); })
                 .Handle();

    FactoryMgr& factories = FactoryMgr::Instance();
    const double income = factories.FactorysPerSecondIncome();
    // Written as a negation so that NaN is refused too. Hide also kills the flight started just
    // above.
    if (!(income > 0.0)) {
        Hide();
        return;
    }
    std::array<FlyRewardType, 3> candidates{};
    size_t count = 0;
    // Coin is always a candidate, so the draw below has at least one entry even while boost and
    // automatic collection are both on.
    candidates[count++] = FlyRewardType::Coin;
    if (!factories.BoostOpen) {
        candidates[count++] = FlyRewardType::Boost;
    }
    if (!factories.AutoCollect) {
        candidates[count++] = FlyRewardType::AutoCollect;
    }
    curRewardType = candidates[static_cast<size_t>(
        Services::GetPresentationRandom().RangeInt(0, static_cast<int>(count)))];
    // An income of 50 per second offers 50 * 300 = 15000 coins.
    reward = curRewardType == FlyRewardType::Coin ? income * COIN_SECONDS : 0.0;
    const std::string_view model = ModelName(curRewardType);
    for (GameObject* item : rewardModelList) {
        item->SetActive(item->Name() == model);
    }
    ItemGO->SetActive(true);
}

// Each call flips dir and so mirrors the hover point: after arriving at x 2 the first drift aims
// at x -2 or 0. The next call comes after 4 s of motion and 3 s of rest.
void FlyRewardProxy::Drift() {
    PickHoverPoint();
    dir = -dir;
    const glm::vec3 end{repePos.x * static_cast<float>(dir), repePos.y, repePos.z};
    MoveAlong(MakePath(Position(), end), repeTW);
    TweenMgr::Instance().Kill(coDelay);
    coDelay = TweenMgr::Instance().Call(ANIM_TIME + WAIT_TIME, [this] { Drift(); }).Handle();
}

void FlyRewardProxy::FlyOut() {
    isRecycle = true;
    // Also cancels the waiting Drift, which would otherwise start a new path during the flight
    // out.
    StopMove();
    const glm::vec3 end{spawnPos.x * static_cast<float>(dir), spawnPos.y, spawnPos.z};
    MoveAlong(MakePath(Position(), end), repeTW);
}

void FlyRewardProxy::Update() {
    // startTime is taken at the start of the flight in, so the 30 s include it. isRecycle keeps
    // FlyOut from restarting on each frame of the way out.
    if (IsShown() && !isRecycle && Time::SinceStart() - startTime >= static_cast<double>(REWARD_DISAPPEAR_TIME)) {
        FlyOut();
    }
}

void FlyRewardProxy::OnRewardClick() {
    // Kind and amount are copied before Hide, so nothing its message sets off can change what the
    // window opens with.
    const FlyRewardType type = curRewardType;
    const double offered = reward;
    Hide();
    WindowMgr::Instance().OpenWindow<FlyRewardWindow>(type, offered);
}

}  // namespace pawtel
