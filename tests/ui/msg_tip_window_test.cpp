/*
 * Follows a tip window through its life: shown with its placeholders filled in, held for 1.5 s,
 * closed by an animation of 0.5 s, then gone. Time passes only through RunUiFrames at 60 frames a
 * second, so the frame counts stand just before and just after each limit. The close button and a
 * second tip are tried in the middle of that sequence, and FormatTip is also checked alone.
 */
#include "ui/notices/msg_tip_window.hpp"

#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "ui_test_frames.hpp"

namespace pawtel {
namespace {

class MsgTipWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetUiWorld();
        // The asset root is put back in TearDown, so tests after this one find the root they had.
        previousRoot_ = LocalAssetMgr::Root();
        LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
    }
    void TearDown() override {
        ResetUiWorld();
        LocalAssetMgr::SetRoot(previousRoot_);
    }
    static bool Shown() { return WindowMgr::Instance().IsOpen(MsgTipWindow::TYPE_NAME); }
    static std::string Title() { return MsgTipWindow::Instance()->txtTitle->text; }

    std::filesystem::path previousRoot_;
};

TEST_F(MsgTipWindowTest, ATipStaysForItsTimeThenClosesItselfAfterTheClosingAnimation) {
    const std::string amount[] = {"5"};
    MsgTipWindow::ShowTip("Get {0} Cash!", amount);
    EXPECT_EQ(Title(), "Get 5 Cash!");
    // 88 frames are 1.47 s and 92 are 1.53 s, on either side of the 1.5 s limit.
    RunUiFrames(88);
    EXPECT_FALSE(MsgTipWindow::Instance()->IsClosing());
    RunUiFrames(4);
    EXPECT_TRUE(MsgTipWindow::Instance()->IsClosing()) << "1.5 s shown";
    RunUiFrames(24);
    EXPECT_TRUE(Shown()) << "the closing animation runs 0.5 s";
    RunUiFrames(8);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(MsgTipWindow::Instance()->coDelay.has_value());
}

TEST_F(MsgTipWindowTest, TheCloseButtonJumpsToClosingAndIsIgnoredWhileClosing) {
    MsgTipWindow::ShowTip("没这么多钱");
    RunUiFrames(20);
    TapUi(*MsgTipWindow::Instance()->btnClose->gameObject());
    RunUiFrames(1);
    EXPECT_TRUE(MsgTipWindow::Instance()->IsClosing());
    RunUiFrames(10);
    TapUi(*MsgTipWindow::Instance()->btnClose->gameObject());
    // Closing has now run about 29 frames, just under 0.5 s. Had the second press restarted it,
    // the window would still be open four frames later.
    RunUiFrames(18);
    EXPECT_TRUE(Shown()) << "the second press changed nothing";
    RunUiFrames(4);
    EXPECT_FALSE(Shown());
}

TEST_F(MsgTipWindowTest, ATipDuringTheClosingReplacesTheTextAndStillClosesOnTime) {
    MsgTipWindow::ShowTip("first");
    RunUiFrames(100);
    ASSERT_TRUE(MsgTipWindow::Instance()->IsClosing());
    MsgTipWindow::ShowTip("second");
    EXPECT_EQ(Title(), "second");
    // Closing began near frame 90, so its 30 frames end before frame 125; a restarted tip would
    // still be on show.
    RunUiFrames(25);
    EXPECT_FALSE(Shown());
}

TEST_F(MsgTipWindowTest, PlaceholdersTakeTheirArgumentsAndOthersStayAsWritten) {
    const std::string args[] = {"10", "x2"};
    struct Case {
        const char* text;
        std::span<const std::string> args;
        const char* expected;
    };
    // An index past the arguments, a name that is no number and an unclosed brace are all left in
    // the text.
    const Case cases[] = {
        {"Get {0} Boost!", args, "Get 10 Boost!"},
        {"{1} and {0}", args, "x2 and 10"},
        {"{2} {x} {", args, "{2} {x} {"},
        {"{0} stays", {}, "{0} stays"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MsgTipWindow::FormatTip(c.text, c.args), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace pawtel
