#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "model/economy_fixture.hpp"
#include "model/number_notation.hpp"
#include "model/tool_mgr.hpp"
#include "progression/mission_info.hpp"
#include "progression/tip_group.hpp"
#include "progression/tip_mgr.hpp"
#include "progression/upgrade_info.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "refdata/object_pool.hpp"
#include "refdata/ref_upgrade.hpp"
#include "scene/effects/scene_effects.hpp"
#include "shipped_interface_test.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/framework/window_components.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/fly_reward_window.hpp"
#include "ui/hud/main_window.hpp"
#include "ui/hud/top_panel_proxy.hpp"
#include "ui/notices/tip_panel_proxy.hpp"
#include "ui/progression/mission_view.hpp"
#include "ui/progression/offline_window.hpp"
#include "ui/rooms/factory_ui.hpp"
#include "ui/rooms/floor_unlock_panel.hpp"
#include "ui/rooms/new_world_window.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/table_texts.hpp"
#include "ui_test_frames.hpp"

namespace pawtel {
namespace {

// The economy's small world with the game's interface templates and string tables on top.
class HudTest : public ShippedInterfaceTest {
  protected:
    void InstallBeforeStart() override {
        // No camera here: the view counts as away from the top floors.
        TopPanelProxy::SetClosestQuery([] { return true; });
        // The next floor sits in the middle of a window-sized view, forty pixels a world unit.
        FloorUnlockPanel::SetFloorAnchor(
            [](const FloorInfo&) { return std::optional<glm::vec3>(glm::vec3(0.0f)); });
        // Puts the world's origin at the middle of a 540 x 960 window. Screen y grows downwards,
        // hence the minus: a point one unit up in the world lands at 440, not 520.
        UiSystem::Instance().SetWorldToScreen(
            [](glm::vec3 world) { return glm::vec2(270.0f + 40.0f * world.x, 480.0f - 40.0f * world.y); });
    }
    void SetUp() override {
        ShippedInterfaceTest::SetUp();
        // Listening starts after the base set-up, so messages sent while the world is being built
        // are not in the counts.
        messages.Listen(SendType::HideFlyReward);
    }
    // These hooks are static and would stay in force for the next test, so they are cleared before
    // the world they serve is taken down.
    void TearDown() override {
        TopPanelProxy::SetClosestQuery(nullptr);
        FloorUnlockPanel::SetFloorAnchor(nullptr);
        ShippedInterfaceTest::TearDown();
    }

    // Opens floor 1 of factory 1, the free one, so that the factories earn.
    void OpenFirstFloor() {
        // On failure ASSERT_TRUE leaves only this helper, not the test that called it; the test
        // then goes on without income and fails in its own checks.
        FloorInfo* floor = FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromID(1);
        ASSERT_TRUE(floor->TryUnlock(false, false));
    }

    MessageLog messages;
};

TEST(FactoryUITexts, TheCountdownReadsInHoursMinutesAndSecondsAndThePriceFollowsTheMinutesLeft) {
    // 3905 s is 1 h, 5 min and 5 s, with minutes and seconds padded to two digits. Hours run on
    // past a day, the half second is dropped, and a time already past reads as zero.
    const std::pair<float, std::string> times[] = {{600.0f, "0:10:00"},
                                                   {570.0f, "0:09:30"},
                                                   {3905.0f, "1:05:05"},
                                                   {90000.5f, "25:00:00"},
                                                   {-3.0f, "0:00:00"}};
    for (const auto& [seconds, text] : times) {
        EXPECT_EQ(FactoryUI::TimeLeftText(seconds), text) << seconds;
    }
    // Both prices fit 5 for each minute left plus a fixed 5: ten minutes left give 55, and with
    // half of them gone 5 x 5 + 5 = 30. The price is therefore not simply halved.
    EXPECT_EQ(FactoryUI::SkipCost(10.0f, 0.0f), 55.0);
    EXPECT_EQ(FactoryUI::SkipCost(10.0f, 0.5f), 30.0);
}

// The reference-table cells the windows show through TableTexts: table, id column, text column,
// key field.
struct ShownTableText {
    // Also the name of the table's file under refdata.
    std::string_view table;
    // Its cells must be whole numbers, as they are turned into the number in the key.
    std::string_view idColumn;
    std::string_view textColumn;
    // The last part of the string key, as in "upgrade.999.name". It need not match the column: the
    // world table's MapName goes by "name".
    std::string_view field;
};
constexpr ShownTableText SHOWN_TABLE_TEXTS[] = {
    {"upgrade", "Index", "Name", "name"},     {"upgrade", "Index", "Desc", "desc"},
    {"mission", "MissionId", "Desc", "desc"}, {"achievement", "Index", "Desc", "desc"},
    {"ceo", "Index", "Name", "name"},         {"ceo", "Index", "Desc", "desc"},
    {"ceoskill", "Index", "Desc", "desc"},    {"shop", "ItemId", "Desc", "desc"},
    {"tipnews", "Index", "Title", "title"},   {"tipnews", "Index", "Desc", "desc"},
    {"tipguide", "Index", "Desc", "desc"},    {"tipgift", "Index", "Desc", "desc"},
    {"world", "Index", "MapName", "name"},
};

// Each record of a reference table as column -> cell (line 1 describes it, line 2 names columns).
std::vector<std::map<std::string, std::string>> ReadRefTable(std::string_view table) {
    // A file that cannot be opened gives no records, which the caller has to check for, or its
    // loop would pass without testing a thing.
    std::ifstream file(std::string(PAWTEL_SOURCE_RESOURCES) + "/refdata/" + std::string(table) + ".txt");
    // An empty cell between two tabs is kept as an empty string, so later cells stay under their
    // columns. An empty cell at the end of a line is dropped, because getline finds nothing more
    // to read.
    const auto cells = [](const std::string& line) {
        std::vector<std::string> out;
        std::stringstream stream(line);
        for (std::string cell; std::getline(stream, cell, '\t');) {
            out.push_back(cell);
        }
        return out;
    };
    std::string line;
    std::getline(file, line);
    std::getline(file, line);
    const std::vector<std::string> columns = cells(line);
    std::vector<std::map<std::string, std::string>> records;
    while (std::getline(file, line)) {
        const std::vector<std::string> values = cells(line);
        auto& record = records.emplace_back();
        // A short line leaves its last columns out of the record, and a blank line makes a record
        // with none. Looking such a column up with at() throws, which fails the test instead of
        // comparing an empty text.
        for (size_t i = 0; i < columns.size() && i < values.size(); ++i) {
            record[columns[i]] = values[i];
        }
    }
    return records;
}

TEST(StringTables, EnglishAndChineseHoldTheSameKeysAndEveryTemplateLabelIsInBoth) {
    // The resource root is shared by the whole process. It is put back right after loading, ahead
    // of the first ASSERT, so that a failed check cannot leave it changed for later tests.
    const std::filesystem::path previous = LocalAssetMgr::Root();
    LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
    const auto english = Localization::LoadTable(Localization::ENGLISH);
    const auto chinese = Localization::LoadTable(Localization::CHINESE);
    LocalAssetMgr::SetRoot(previous);
    ASSERT_FALSE(english.empty());
    for (const auto& [key, text] : english) {
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_TRUE(chinese.count(key) == 1 && !chinese.at(key).empty()) << "zh lacks " << key;
    }
    // The loop has found each English key in the Chinese table, so equal sizes rule out keys that
    // only the Chinese one has.
    EXPECT_EQ(english.size(), chinese.size());
    // Every table text a window shows, English equal to the cell and placeholders kept.
    for (const ShownTableText& shown : SHOWN_TABLE_TEXTS) {
        const auto records = ReadRefTable(shown.table);
        EXPECT_FALSE(records.empty()) << shown.table;
        for (const auto& record : records) {
            std::array<char, 64> buffer{};
            const std::string key(Localization::TableTextKey(
                buffer, shown.table, std::stoi(record.at(std::string(shown.idColumn))), shown.field));
            const std::string& cell = record.at(std::string(shown.textColumn));
            // The lookups with at() below throw on a missing key, so the test ends here with the
            // key's name instead.
            ASSERT_EQ(english.count(key), 1u) << key;
            EXPECT_EQ(english.at(key), cell) << key;
            ASSERT_EQ(chinese.count(key), 1u) << key;
            // Compares only whether the placeholder occurs, not where or how often, since a
            // translation may order its words differently.
            EXPECT_EQ(chinese.at(key).find("{0}") != std::string::npos, cell.find("{0}") != std::string::npos)
                << key;
            EXPECT_EQ(chinese.at(key).find("{1}") != std::string::npos, cell.find("{1}") != std::string::npos)
                << key;
        }
    }
    // These descriptions are made up from a mission's type and target and not read from a table
    // row, so there is no cell to compare with; the text must exist and have a place for the
    // number.
    for (const MissionType generated : {MissionType::PlayTime, MissionType::Earn, MissionType::Spend}) {
        const std::string key(MissionInfo::GeneratedDescKey(generated));
        ASSERT_EQ(english.count(key), 1u) << key;
        EXPECT_NE(chinese.at(key).find("{0}"), std::string::npos) << key;
    }
    // Every LocalizedText key of every interface template.
    const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (node.value("type", "") == "LocalizedText") {
                EXPECT_EQ(english.count(node.value("key", "")), 1u) << node.dump();
            }
            for (const auto& [name, child] : node.items()) {
                walk(child);
            }
        } else if (node.is_array()) {
            for (const auto& child : node) {
                walk(child);
            }
        }
    };
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(PAWTEL_SOURCE_RESOURCES) + "/ui")) {
        if (entry.path().extension() == ".json") {
            std::ifstream file(entry.path());
            walk(nlohmann::json::parse(file));
        }
    }
}

TEST_F(HudTest, TableTextsFollowTheLanguageAndFallBackToTheTableCell) {
    Localization& texts = Localization::Instance();
    ASSERT_TRUE(texts.SetLanguage(Localization::CHINESE));
    EXPECT_EQ(texts.TableText("upgrade", 1, "name", "Comfy Beds"), "舒适狗窝");
    // No row 999 has a key, so the text handed in comes back unchanged, even with Chinese
    // selected.
    EXPECT_EQ(texts.TableText("upgrade", 999, "name", "Comfy Beds"), "Comfy Beds");
    EXPECT_EQ(texts.TableText("upgrade", 1, "nickname", ""), "");
    // One mission object is read in both languages, which shows that its description is put
    // together when asked for and not stored by SetData.
    MissionInfo generated(2);
    generated.SetData(MissionType::PlayTime, 6, 3);
    EXPECT_EQ(TableTexts::MissionDesc(generated), "游玩 6 分钟");
    ASSERT_TRUE(texts.SetLanguage(Localization::ENGLISH));
    EXPECT_EQ(TableTexts::MissionDesc(generated), "Play for 6 min");
    EXPECT_FALSE(texts.Has("upgrade.999.name")) << "a fallback is not remembered as a missing key";
}

// The models write these texts themselves; the words come from the player's string table.
TEST_F(HudTest, LongNumberNamesAndBonusMinutesFollowTheLanguage) {
    RefUpgrade minutes;
    minutes.Index = 103;
    minutes.Profit = 10.0;
    minutes.ProfitType = ProfitType::AutoCollectTime;
    const UpgradeInfo bonus(&minutes);
    NumberNotation::Instance().Set(Notation::Long);
    struct Case {
        std::string_view language;
        double amount;
        const char* text;
    };
    // The Chinese names also step by a thousand. Past the last one, 无量大数 (10^68), names are
    // stacked: four of them make 10^272, 百沟 is 10^34, and the largest double, about 1.798 x
    // 10^308, leaves 179.8 in front.
    const Case cases[] = {
        {Localization::CHINESE, 1500, "1.5千"},
        {Localization::CHINESE, 2.5e6, "2.5百万"},
        {Localization::CHINESE, 1e12, "1兆"},
        {Localization::CHINESE, 4.5e69, "4.5十无量大数"},
        {Localization::CHINESE, std::numeric_limits<double>::max(),
         "179.8百沟无量大数无量大数无量大数无量大数"},
        {Localization::ENGLISH, 2.5e6, "2.5 million"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Localization::Instance().SetLanguage(c.language));
        EXPECT_EQ(ToolMgr::ACNum(c.amount, false, 3), c.text) << c.language << " " << c.amount;
    }
    // Relies on the last row above having left the language at English.
    EXPECT_EQ(bonus.GetProfitStr(1), "+10 min");
    ASSERT_TRUE(Localization::Instance().SetLanguage(Localization::CHINESE));
    EXPECT_EQ(bonus.GetProfitStr(1), "+10 分钟");
}

// A landscape window lays the HUD out on a shorter canvas, so its labels stay as large as on a
// portrait window of the same height.
TEST_F(HudTest, EveryHudTextIsReadableInPortraitAndLandscape) {
    constexpr float MIN_TEXT_PIXELS = 14.0f;
    WindowMgr::Instance().OpenWindow<MainWindow>();
    OpenFirstFloor();
    RunUiFrames(30);
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1280, 720)}) {
        UiScreen::SetSize(screen);
        RunUiFrames(1);
        int texts = 0;
        const std::function<void(const GameObject&)> walk = [&](const GameObject& object) {
            if (!object.ActiveInHierarchy()) {
                // Returning here passes over the whole branch, so text inside a hidden panel is
                // not measured.
                return;
            }
            if (const Text* text = object.GetComponent<Text>(); text != nullptr && !text->text.empty()) {
                // Font size is in canvas units: the object's accumulated scale and then the
                // canvas's factor turn it into window pixels. With scale 1 and a factor of 0.5, a
                // 28-unit text comes to 14 pixels and just passes.
                const float pixels = text->fontSize * UiLayout::SpaceOf(object)->scale.y *
                                     UiLayout::CanvasOf(object)->ScaleFactor();
                EXPECT_GE(pixels, MIN_TEXT_PIXELS) << screen.x << "x" << screen.y << " " << object.Name();
                ++texts;
            }
            for (const auto& child : object.Children()) {
                walk(*child);
            }
        };
        walk(*MainWindow::Instance()->gameObject());
        // Without this a HUD that failed to open would pass, having no text to measure.
        EXPECT_GT(texts, 5) << "the HUD is on show";
    }
}

TEST_F(HudTest, AFlyingBonusDueWithoutIncomeIsHiddenAtOnceSoTheNextOneComesOnTime) {
    WindowMgr::Instance().OpenWindow<MainWindow>();
    FlyRewardProxy& fly = *MainWindow::Instance()->flyRewardProxy;
    const size_t hiddenBefore = messages.Count(SendType::HideFlyReward);
    // Set by hand to the state in which a bonus is due. With no floor open there is nothing to
    // pay, and the HideFlyReward that follows must clear the flag again.
    BoostMgr::Instance().IsShowFly = true;
    Send::SendMsg(SendType::ShowFlyReward);
    EXPECT_FALSE(fly.IsShown());
    EXPECT_EQ(messages.Count(SendType::HideFlyReward), hiddenBefore + 1);
    EXPECT_FALSE(BoostMgr::Instance().IsShowFly) << "the boost manager's timer runs again";

    OpenFirstFloor();
    FactoryMgr::Instance().AutoCollect = true;
    FactoryMgr::Instance().BoostOpen = true;
    // Repeated because a single round could give the expected reward or a new point by chance.
    for (int i = 0; i < 20; ++i) {
        // Taken by value, as the next message overwrites the point.
        const glm::vec3 before = fly.repePos;
        Send::SendMsg(SendType::ShowFlyReward);
        EXPECT_TRUE(fly.IsShown());
        EXPECT_EQ(fly.curRewardType, FlyRewardType::Coin) << "both timers run: only cash is left";
        EXPECT_NE(fly.repePos, before) << "the hover point never repeats";
    }
}

// However a tip leaves the column, through its button or straight through the manager as the
// script command does, its button is freed and reused: the column holds a button for every tip
// that can be on show from the start and never builds another.
TEST_F(HudTest, ATipTakenEitherWayFreesItsButtonForTheNextTip) {
    WindowMgr::Instance().OpenWindow<MainWindow>();
    TipPanelProxy& panel = MainWindow::Instance()->topPanelProxy->tipPanelProxy;
    TipMgr& tips = TipMgr::Instance();
    // Checked before any tip is shown, so the buttons come from the panel's set-up; it also makes
    // front() below valid.
    ASSERT_EQ(panel.btnList.size(), TipMgr::MAX_SHOWN);
    TipInfo tip(TipType::Guide);
    // The order has each way of taking a tip followed by the other, so a button freed by one is
    // reused by a tip that leaves by the other.
    for (const bool throughButton : {false, true, false}) {
        SCOPED_TRACE(throughButton ? "through the button" : "through the manager");
        tips.OnShowTip(&tip);
        ASSERT_EQ(panel.btnList.size(), TipMgr::MAX_SHOWN);
        TipBtnView& button = *panel.btnList.front();
        ASSERT_TRUE(button.isShow);
        ASSERT_NE(button.imgIcon, nullptr);
        EXPECT_EQ(button.imgIcon->sprite, "UI/tip!03");
        if (throughButton) {
            button.OnClick();
        } else {
            tips.TapTip(&tip, 1);
        }
        EXPECT_TRUE(tips.ShownTips().empty());
        EXPECT_FALSE(button.isShow);
        EXPECT_FALSE(button.go->ActiveInHierarchy());
        // Closes the guide tip's window, so that the next pass does not start with the one from
        // this pass.
        tips.CloseTip(TipWindowKind::TipGuide);
    }
}

TEST_F(HudTest, AnOfferWindowPaysAtMostOncePerOpening) {
    OpenFirstFloor();
    OfflineWindow* offline = OfflineWindow::Instance();
    ASSERT_NE(offline, nullptr);
    CurrencyMgr::Instance().SetDiamond(50.0);
    offline->OpenWindow(120);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen(OfflineWindow::TYPE_NAME));
    // Taken before the diamond payment, as by a player who started an advertisement first. The
    // payment uses up the offer, so Collect must refuse this ticket afterwards.
    const uint32_t adTicket = offline->offer.Current();
    const double reward = offline->reward;
    offline->OnDiamondClick();
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0.0);
    const double paid = CurrencyMgr::Instance().Gold();
    // The diamond payment pays three times the offer, rounded after multiplying: an offer of 10.4
    // would give 31, not 30. The check also relies on the gold having been zero before.
    EXPECT_EQ(paid, std::round(reward * 3));
    EXPECT_FALSE(offline->Collect(adTicket, 2)) << "a late advertisement reward pays nothing more";
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), paid);

    FlyRewardWindow* gift = WindowMgr::Instance().OpenWindow<FlyRewardWindow>(FlyRewardType::Coin, 300.0);
    ASSERT_NE(gift, nullptr);
    const uint32_t ticket = gift->offer.Current();
    // The same ticket is granted twice and only the first may pay, so the total rises by 300 and
    // not by 600.
    gift->Grant(ticket);
    gift->Grant(ticket);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), paid + 300.0);
}

TEST_F(HudTest, AnAwayOfferWorthNothingKeepsTheWindowClosed) {
    // The first floor is deliberately left closed: the offer comes to nothing, and opening must
    // stop before the window is shown.
    OfflineWindow::Instance()->OpenWindow(600);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen(OfflineWindow::TYPE_NAME)) << "no open floor, no income";
}

// The jump to the next room to build shows only while the camera is away from the top floors, as
// the camera tells each time that changes.
TEST_F(HudTest, TheNewRoomButtonShowsOnlyWhileTheViewIsAwayFromTheTopFloors) {
    // Static so that the lambda, which captures nothing, can read it while the loop changes it.
    static bool away = false;
    TopPanelProxy::SetClosestQuery([] { return away; });
    WindowMgr::Instance().OpenWindow<MainWindow>();
    const Button* button = MainWindow::Instance()->topPanelProxy->btnNewFloor;
    // With no floor left to unlock the button could be hidden for another reason, and the false
    // rows would prove nothing.
    ASSERT_TRUE(FactoryMgr::Instance().IsLastFloorCanUnlock());
    // Covers the change in both directions; the button is read right after the message, with no
    // frame run.
    for (const bool isAway : {false, true, false}) {
        away = isAway;
        Send::SendMsg(SendType::CameraClosetChange);
        EXPECT_EQ(IsShown(button), isAway) << (isAway ? "away" : "at the top");
    }
}

// Dogs pay many times a frame: their earnings reach the collect button's text once, in the HUD's
// update; a collect shows at once.
TEST_F(HudTest, TheCollectTextFollowsEarningsOnceAFrameAndACollectAtOnce) {
    OpenFirstFloor();
    WindowMgr::Instance().OpenWindow<MainWindow>();
    MainWindow& hud = *MainWindow::Instance();
    const Text& collect = *hud.bottomPanelProxy->txtGold;
    FactoryInfo& factory = *FactoryMgr::Instance().GetCurrentFactory();
    // A copy, because collect refers to the live label.
    const std::string before = collect.text;
    for (int payout = 1; payout <= 3; ++payout) {
        factory.AddCoin(500.0);
    }
    EXPECT_EQ(collect.text, before) << "not rebuilt by the payouts themselves";
    // The three payouts of 500 show up together as 1500 after this one update.
    hud.Update();
    EXPECT_EQ(collect.text, ToolMgr::ACNum(1500.0, false, 3));
    // No update follows, so the "0" must come from the collect itself.
    FactoryMgr::Instance().CollectCurrentFactory();
    EXPECT_EQ(collect.text, "0");
}

// The chain counts floors across its hotels (hotel 2's second floor is its twelfth); a mission on
// the chain's highest floor names and counts that floor as the build panel does, in its hotel.
TEST_F(HudTest, AChainWideFloorMissionNamesAndCountsItsFloorWithinItsHotel) {
    struct Case {
        double target;
        double reached;
        std::string_view language;
        std::string desc;
        std::string progress;
        float fill;
    };
    // With ten floors in hotel 1, target 12 is floor 2 of hotel 2, and the floors reached are
    // counted from there too: 11 - 10 = 1 gives "1/2", 10 - 10 = 0 gives "0/2".
    const Case cases[] = {
        {5, 4, Localization::ENGLISH, "Open floor 5 in hotel 1", "4/5", 0.8f},
        {12, 11, Localization::ENGLISH, "Open floor 2 in hotel 2", "1/2", 0.5f},
        {12, 10, Localization::CHINESE, "2 号酒店开放 2 层", "0/2", 0.0f},
        {12, 12, Localization::ENGLISH, "Open floor 2 in hotel 2", "2/2", 1.0f},
    };
    GameObject* row = LocalAssetMgr::Instance().Load_UIPrefab("MissionItem")->Instantiate(nullptr);
    ASSERT_NE(row, nullptr);
    MissionView view(row);
    for (const Case& test : cases) {
        ASSERT_TRUE(Localization::Instance().SetLanguage(test.language));
        // A new mission for each row, since AddValue adds to what is already reached; the one view
        // is reused and must replace all it showed before.
        MissionInfo mission(1);
        mission.SetData(MissionType::ReachFloorAny, test.target, 3);
        mission.AddValue(test.reached);
        view.SetData(&mission, false);
        EXPECT_EQ(view.txtDesc->text, test.desc) << test.target;
        EXPECT_EQ(view.txtProgress->text, test.progress) << test.target << " " << test.reached;
        // The bar follows the count within the hotel: 11 of 12 fills half, not eleven twelfths.
        EXPECT_FLOAT_EQ(view.imgFill->FillAmount(), test.fill) << test.target << " " << test.reached;
    }
}

TEST_F(HudTest, FromTheLastWorldTheEnterButtonStaysInactiveAndChangesNothing) {
    FactoryMgr::Instance().SetCurWorldID(101);
    WindowMgr::Instance().OpenWindow<NewWorldWindow>();
    NewWorldWindow* window = NewWorldWindow::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->imgUnActive->ActiveSelf());
    // Calls the handler directly, so the refusal has to come from the handler and not just from
    // the look of the button.
    window->OnEnterClick();
    EXPECT_EQ(FactoryMgr::Instance().CurWorldID(), 101);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen(NewWorldWindow::TYPE_NAME));
}

}  // namespace
}  // namespace pawtel
