/*
 * Keeps the cash, diamond and income texts current and sends reward coins flying to the counters.
 * Wallet changes arrive as messages registered in InitCtrl, whereas the income has no message here
 * and is recomputed in Update while the screen is shown. ShowFlyCoin, also driven by a message,
 * turns a point of the world and a counter's icon into positions on the system canvas and spawns
 * the coins between them.
 */
#include "ui/hud/top_data_window.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/tool_mgr.hpp"
#include "progression/boost_mgr.hpp"
#include "progression/settings_mgr.hpp"
#include "refdata/object_pool.hpp"
#include "ui/framework/ui_root_two_d.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/coin_fly.hpp"
#include "ui/progression/mission_window.hpp"
#include "ui/progression/shop_window.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {
namespace {

// Gives null both for a missing object and for an object without the component, so the users of
// these pointers check them first.
template <class T>
T* Control(GameObject& window, std::string_view path) {
    GameObject* found = window.Find(path);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

// Earlier listeners are removed first, so setting an action again replaces it instead of running
// both on one tap.
void OnTap(Button* button, std::function<void()> action) {
    if (button != nullptr) {
        button->RemoveAllListeners();
        button->AddListener(std::move(action));
    }
}

}  // namespace

void TopDataWindow::InitCtrl() {
    GameObject& window = *gameObject();
    txtCurrency = Control<Text>(window, "Root/up/BG/Coin/Text");
    txtDiamond = Control<Text>(window, "Root/up/BG/Diamond/Text");
    imgCoin = Control<Image>(window, "Root/up/BG/Coin/imgIcon");
    imgDiamond = Control<Image>(window, "Root/up/BG/Diamond/imgIcon");
    btnAddMoney = Control<Button>(window, "Root/up/BG/Coin/BtnAdd");
    btnAddDiamond = Control<Button>(window, "Root/up/BG/Diamond/BtnAdd");
    txtIncome = Control<Text>(window, "Root/up/BG/Coin/Income");
    OnTap(btnAddMoney, [] { WindowMgr::Instance().OpenWindow<ShopWindow>(); });
    // The shop only spends diamonds; they are earned by missions, whose window is one tap from the
    // achievements and the wheel on the HUD, and whose rows say what each pays.
    OnTap(btnAddDiamond, [] { WindowMgr::Instance().OpenWindow<MissionWindow>(); });

    lifeScope_.Listen<SendType::GoldChange, &TopDataWindow::RefreshCurrency>(this);
    lifeScope_.Register<&TopDataWindow::RefreshCurrency>(SendType::DiamondChange, this);
    lifeScope_.Listen<SendType::ShowFlyCoin, &TopDataWindow::ShowFlyCoin>(this);
}

void TopDataWindow::OnPreOpen() {
    RefreshCurrency();
    WriteIncome();
}

void TopDataWindow::Update() {
    BaseWindow::Update();
    // Like the HUD's other running figures, the income line only feeds the screen.
    if (UiSystem::Instance().ScreenShown()) {
        RefreshIncome();
    }
}

// Adds up only the factories of the current world, then applies the boost multiplier once to the
// sum: two earning 10 and 15 a second under a multiplier of 2 give 50. With none in this world the
// result is 0.
double TopDataWindow::IncomePerSecond() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    double sum = 0.0;
    for (const auto& [id, factory] : factories.FactoryDic()) {
        if (factories.IsInCurrentWorld(id)) {
            sum += factory->FloorsPerSecondIncome();
        }
    }
    return sum * static_cast<double>(BoostMgr::Instance().GetTotalMul());
}

void TopDataWindow::RefreshIncome() {
    // An exact comparison is enough: unchanged inputs give the same double, and a tiny difference
    // costs one more rewrite.
    if (IncomePerSecond() != shownIncome_) {
        WriteIncome();
    }
}

// Nothing earns yet in a new game: no line rather than "0/s".
void TopDataWindow::WriteIncome() {
    // Stored before the check for a missing text, so that RefreshIncome does not come back here
    // every frame without one.
    shownIncome_ = IncomePerSecond();
    if (txtIncome == nullptr) {
        return;
    }
    if (shownIncome_ <= 0.0) {
        txtIncome->text.clear();
        return;
    }
    const std::string amount = ToolMgr::ACNum(shownIncome_, false, 3);
    txtIncome->text = Localization::Instance().Format("hud.income_per_second", {amount});
}

void TopDataWindow::RefreshCurrency() {
    const CurrencyMgr& wallet = CurrencyMgr::Instance();
    if (txtCurrency != nullptr) {
        txtCurrency->text = ToolMgr::ACNum(wallet.Gold(), false, 3);
    }
    if (txtDiamond != nullptr) {
        txtDiamond->text = ToolMgr::ACNum(wallet.Diamond(), false, 3);
    }
}

void TopDataWindow::ShowFlyCoin(int32_t currency, glm::vec3 start, int32_t count) {
    // Only 0 means cash; every other value flies diamonds to the diamond icon.
    const bool cash = currency == 0;
    const Image* icon = cash ? imgCoin : imgDiamond;
    const std::optional<glm::vec2> targetPixels =
        icon != nullptr ? UiSystem::ScreenCenterOf(*icon->gameObject()) : std::nullopt;
    GameObject* layer = UIRootTwoD::Instance().systemCanvas;
    const Canvas* canvas = layer->GetComponent<Canvas>();
    // Without a place to fly to, or with a zero or negative count, nothing is spawned.
    if (!targetPixels || count <= 0) {
        return;
    }
    // The start is a world point and the target is in screen pixels, so both are converted to the
    // units of the canvas the coins are parented to. The conversion happens once, as all coins of
    // a reward share both ends.
    const glm::vec2 from = canvas->ScreenToCanvas(UiSystem::Instance().WorldToScreen(start));
    const glm::vec2 to = canvas->ScreenToCanvas(*targetPixels);
    // With reduced motion a reward of 10 flies 2 coins and a reward of 1 still flies 1. The count
    // affects only the animation, as no money is added here.
    const int shown = SettingsMgr::Instance().ReducedMotion() ? std::min(count, REDUCED_MOTION_COINS) : count;
    for (int i = 0; i < shown; ++i) {
        GameObject* coin = ObjectPool::Instance().Get("Particle", "FxFly", layer, true);
        // When the pool has nothing to give, the rest of the reward's coins are skipped as well.
        if (coin == nullptr) {
            return;
        }
        // The components are added only when absent, so an object that already carries them does
        // not get a second set.
        CoinFly* fly = coin->GetComponent<CoinFly>();
        if (fly == nullptr) {
            fly = coin->AddComponent<CoinFly>();
        }
        Image* image = coin->GetComponent<Image>();
        if (image == nullptr) {
            image = coin->AddComponent<Image>();
        }
        // The coins cross the bar's buttons and must not catch the taps meant for them.
        image->raycastTarget = false;
        // Set on each spawn, since the same prefab serves both currencies and may still carry the
        // other one's sprite.
        image->sprite = cash ? "UI/coin_02" : "UI/diamond_11";
        fly->Spawn(from, to, FLY_RADIUS, FLY_SIZE);
    }
}

}  // namespace pawtel
