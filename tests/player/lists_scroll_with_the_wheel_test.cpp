/*
 * Turns the wheel over the middle of a list and tells from the rectangle of its content whether
 * the rows moved, while the camera's size shows whether the hotel behind zoomed. Two fronts and
 * four lists combine into eight tests, each with its own session. The positions and the zoom are
 * read after the list has opened and before the first wheel step, as everything later is compared
 * with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"

namespace pawtel {
namespace {

using testing::Front;
using testing::PlayerSession;

// The name becomes part of the data directory and of the test's name, so it must be unique and
// keep to letters, digits and underscores, as GoogleTest requires.
struct ListCase {
    const char* name;
    const char* opener;
    // The fixed frame the rows are seen through, while the content below is what moves inside it.
    const char* list;
    const char* content;
};

// A row added here gives two more tests, one for each front.
const ListCase LISTS[] = {
    {"achievements", "MainWindow/Root/Bottom/btnAchievement", "AchievementWindow/Root/BG/list",
     "AchievementWindow/Root/BG/list/Content"},
    {"research", "MainWindow/Root/Bottom/btnUpgrade", "UpgradeWindow/Root/BG/commonList",
     "UpgradeWindow/Root/BG/commonList/Content"},
    {"ceos", "MainWindow/Root/Top/LeftPanel/CEO/btnCEO", "CEOWindow/Root/BG/list",
     "CEOWindow/Root/BG/list/Content"},
    {"shop", "MainWindow/Root/Bottom/btnShop", "ShopWindow/Root/Scroll", "ShopWindow/Root/Scroll/groups"},
};

using ListsScroll = testing::PlayerPathTest<std::tuple<Front, ListCase>>;

// The wheel over a list scrolls its rows, towards the end and back to the top, and the view
// behind it does not zoom meanwhile.
TEST_P(ListsScroll, TheWheelOverAListScrollsItsRows) {
    const auto& [front, list] = GetParam();
    PlayerSession player(front, testing::FreshDirectory(std::string("player-wheel-") + list.name));
    testing::OpenTheFreeRoom(player);
    EXPECT_EQ(player.Do(std::string("tap ") + list.opener), "ok");
    player.Do("wait 1");
    const std::vector<float> view = player.Where(list.list);
    const std::vector<float> top = player.Where(list.content);
    ASSERT_EQ(view.size(), 4u);
    ASSERT_EQ(top.size(), 4u);
    // Rows that fit inside the list would leave nothing to scroll, and the checks below could not
    // hold.
    ASSERT_GT(top[3], view[3]) << "the rows overflow the list";
    const double zoom = player.State()["camera"]["size"];
    // The centre is cut to whole pixels, and the leading space lets it follow the wheel's amount.
    // A view at 30, 200 sized 480 by 601 gives " 270 500".
    const std::string overTheList = " " + std::to_string(static_cast<int>(view[0] + view[2] / 2)) + " " +
                                    std::to_string(static_cast<int>(view[1] + view[3] / 2));

    EXPECT_EQ(player.Do("wheel -2" + overTheList), "ok");
    player.Do("frames 2");
    const std::vector<float> scrolled = player.Where(list.content);
    ASSERT_EQ(scrolled.size(), 4u);
    EXPECT_LT(scrolled[1], top[1]) << "the rows move up";
    // Five steps back against two forward run past the start, so this also checks that the rows
    // stop at the top.
    EXPECT_EQ(player.Do("wheel 5" + overTheList), "ok");
    player.Do("frames 2");
    // All four numbers must match exactly, so neither the place nor the size of the content may
    // have drifted.
    EXPECT_EQ(player.Where(list.content), top) << "and come back to the first";
    // Gives a zoom that eases in time to show before the camera's size is compared.
    player.Do("wait 0.5");
    EXPECT_EQ(player.State()["camera"]["size"].get<double>(), zoom) << "the wheel went to the list";
    player.FinishCleanly();
}

INSTANTIATE_TEST_SUITE_P(Lists, ListsScroll,
                         ::testing::Combine(::testing::Values(Front::Headless, Front::Window),
                                            ::testing::ValuesIn(LISTS)),
                         [](const auto& info) {
                             // Joins the front and the list's name, as in "_shop" after the front,
                             // which keeps the eight names distinct.
                             return std::string(testing::FrontName(std::get<0>(info.param))) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace pawtel
