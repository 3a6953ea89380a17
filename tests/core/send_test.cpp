/*
 * Checks the message bus: listeners register through a MsgScope, SendMsg calls them in order with
 * a view of the arguments, and typed listeners get those arguments checked and unpacked. Much of
 * it is about listeners that come, go or die while a message is being delivered; a delivery keeps
 * to the listeners it started with and skips only those destroyed since. Wrong arguments are
 * logged at run time, while Post and Listen reject them at compile time, which the static_asserts
 * pin down. The bus is shared, so the fixture resets it around each test.
 */
#include "core/send.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/msg_scope.hpp"
#include "core/singleton.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"

namespace pawtel::bustest {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two unrelated enums whose first values are both 0, so only the type can tell Shape::Square from
// Color::Red.
enum class Color { Red, Green };
enum class Shape { Square };
// The name of this type, with its namespace, appears in the expected log lines below, so renaming
// either changes those texts.
struct Floor {
    int id = 0;
};
struct Seller {};

// Pushes its name into a shared list on every message, then runs its hook.
class Recorder {
  public:
    Recorder(std::string name, std::vector<std::string>* calls) : name_(std::move(name)), calls_(calls) {}

    void Listen(SendType kind) { scope_.Register<&Recorder::OnMsg>(kind, this); }
    // Must name the same method and object as Listen, since that pair identifies the registration.
    void Stop(SendType kind) { scope_.Unregister<&Recorder::OnMsg>(kind, this); }
    void OnMsg(const MsgArgs& args) {
        // The name goes in before the hook runs, so whatever the hook sends or records comes after
        // it in the list.
        calls_->push_back(name_);
        lastArgCount = args.size();
        if (onCall) {
            onCall();
        }
    }
    MsgScope& Scope() { return scope_; }

    std::function<void()> onCall;
    // SIZE_MAX means that no message has arrived yet, which keeps "not called" apart from a
    // message with 0 arguments.
    size_t lastArgCount = SIZE_MAX;

  private:
    std::string name_;
    std::vector<std::string>* calls_;
    // Declared last and so destroyed first: the callbacks are gone before the members they use.
    MsgScope scope_;
};

class SendTest : public ::testing::Test {
  protected:
    void SetUp() override { SingletonRegistry::ResetForTest(); }
    void TearDown() override { SingletonRegistry::ResetForTest(); }

    RecordingLogSink log;
    ScopedLogSink scopedLog{&log};
    std::vector<std::string> calls;
};

TEST_F(SendTest, CallsInRegistrationOrderAndReRegisteringMovesToTheEnd) {
    Recorder a("A", &calls);
    Recorder b("B", &calls);
    a.Listen(SendType::GoldChange);
    b.Listen(SendType::GoldChange);

    Send::SendMsg(SendType::GoldChange, 1.0, 2.0);
    Send::SendMsg(SendType::GoldChange, 1.0, 2.0);
    EXPECT_THAT(calls, ElementsAre("A", "B", "A", "B"));

    calls.clear();
    // Stopping gives up the place in the order, so the new registration goes behind B.
    a.Stop(SendType::GoldChange);
    a.Listen(SendType::GoldChange);
    Send::SendMsg(SendType::GoldChange, 1.0, 2.0);
    EXPECT_THAT(calls, ElementsAre("B", "A"));
}

TEST_F(SendTest, UnregisteringDuringDeliveryLetsThatDeliveryFinish) {
    Recorder a("A", &calls);
    Recorder b("B", &calls);
    Recorder c("C", &calls);
    a.Listen(SendType::FloorUnlock);
    b.Listen(SendType::FloorUnlock);
    c.Listen(SendType::FloorUnlock);
    // A takes itself and B off the list while the message is still at A. B is called all the same,
    // because the delivery goes on with the listeners it started with; the second message then
    // finds only C.
    a.onCall = [&] {
        a.Stop(SendType::FloorUnlock);
        b.Stop(SendType::FloorUnlock);
    };

    Send::SendMsg(SendType::FloorUnlock);
    EXPECT_THAT(calls, ElementsAre("A", "B", "C"));

    calls.clear();
    Send::SendMsg(SendType::FloorUnlock);
    EXPECT_THAT(calls, ElementsAre("C"));
}

TEST_F(SendTest, ListenerRegisteredDuringDeliveryWaitsForTheNextMessage) {
    Recorder a("A", &calls);
    Recorder b("B", &calls);
    a.Listen(SendType::FloorUnlock);
    // The second message runs this hook again, but by then B is registered and the repeat changes
    // nothing.
    a.onCall = [&] { b.Listen(SendType::FloorUnlock); };

    Send::SendMsg(SendType::FloorUnlock);
    EXPECT_THAT(calls, ElementsAre("A"));

    calls.clear();
    Send::SendMsg(SendType::FloorUnlock);
    EXPECT_THAT(calls, ElementsAre("A", "B"));
}

TEST_F(SendTest, MessageSentFromAListenerIsDeliveredDepthFirst) {
    Recorder a("A", &calls);
    Recorder b("B", &calls);
    Recorder inner("inner", &calls);
    a.Listen(SendType::GoldChange);
    b.Listen(SendType::GoldChange);
    inner.Listen(SendType::CheckButton);
    // SendMsg returns only after its own listeners have run. The inner message is therefore
    // finished before "A done" is pushed, and only then does the outer delivery move on to B.
    a.onCall = [&] {
        Send::SendMsg(SendType::CheckButton);
        calls.push_back("A done");
    };

    Send::SendMsg(SendType::GoldChange, 1.0, 2.0);
    EXPECT_THAT(calls, ElementsAre("A", "inner", "A done", "B"));
}

TEST_F(SendTest, DuplicatesAreIgnoredAndAnEmptiedListStays) {
    Recorder a("A", &calls);
    a.Listen(SendType::MissionTip);
    a.Listen(SendType::MissionTip);
    EXPECT_EQ(Send::ListenerCount(SendType::MissionTip), 1u);

    Send::SendMsg(SendType::MissionTip);
    EXPECT_THAT(calls, ElementsAre("A"));

    a.Stop(SendType::MissionTip);
    // Stopping a listener that is already gone is allowed and logs nothing.
    a.Stop(SendType::MissionTip);
    calls.clear();
    Send::SendMsg(SendType::MissionTip);
    // A kind that once had a listener keeps its list, now empty, so HasList and ListenerCount
    // answer different questions.
    EXPECT_TRUE(Send::HasList(SendType::MissionTip));
    EXPECT_EQ(Send::ListenerCount(SendType::MissionTip), 0u);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(log.entries, IsEmpty());
}

TEST_F(SendTest, KindNobodyRegisteredForDoesNothing) {
    Recorder a("A", &calls);
    // Stopping something never registered must not create a list as a side effect.
    a.Stop(SendType::ShowRate);
    Send::SendMsg(SendType::ShowRate, 1, 2);
    EXPECT_FALSE(Send::HasList(SendType::ShowRate));
    EXPECT_THAT(log.entries, IsEmpty());
}

TEST_F(SendTest, ValueOutsideTheKindsIsRefused) {
    Recorder a("A", &calls);
    // Kinds are numbered from 1, so SEND_TYPE_COUNT itself, 84, is still a valid kind and the
    // first one outside is 85.
    const SendType bogus = static_cast<SendType>(SEND_TYPE_COUNT + 1);
    a.Listen(bogus);
    Send::SendMsg(bogus);
    EXPECT_FALSE(Send::HasList(bogus));
    EXPECT_THAT(calls, IsEmpty());
    // The one line comes from registering. Sending an unknown kind is dropped without a line of
    // its own.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].line, "RegisterMsg: no message kind 85");
}

TEST_F(SendTest, MessageWithoutArgumentsDeliversAnEmptyView) {
    Recorder a("A", &calls);
    a.Listen(SendType::SaveGame);
    Send::SendMsg(SendType::SaveGame);
    // 0 instead of the initial SIZE_MAX shows that the listener was called, and called with
    // nothing.
    EXPECT_EQ(a.lastArgCount, 0u);
}

// What another listener does to B while A, the first listener, is being called.
struct RemovalCase {
    const char* name;
    // Takes the pointer by reference so that an action can destroy the Recorder and not only
    // unregister it.
    void (*act)(std::unique_ptr<Recorder>& b);
    // An unregistered listener still exists and can be called once more. After destruction the
    // same call would reach a dead object, so the delivery must skip it.
    bool calledInThisDelivery;
};

TEST_F(SendTest, OnlyADestroyedListenerIsSkippedByADeliveryUnderWay) {
    const RemovalCase cases[] = {
        {"unregister", [](std::unique_ptr<Recorder>& b) { b->Stop(SendType::FloorUpgrade); }, true},
        {"clear scope", [](std::unique_ptr<Recorder>& b) { b->Scope().Clear(); }, true},
        {"destroy", [](std::unique_ptr<Recorder>& b) { b.reset(); }, false},
    };
    for (const RemovalCase& removal : cases) {
        SCOPED_TRACE(removal.name);
        SingletonRegistry::ResetForTest();
        calls.clear();
        Recorder a("A", &calls);
        auto b = std::make_unique<Recorder>("B", &calls);
        Recorder c("C", &calls);
        a.Listen(SendType::FloorUpgrade);
        b->Listen(SendType::FloorUpgrade);
        c.Listen(SendType::FloorUpgrade);
        a.onCall = [&] { removal.act(b); };

        Send::SendMsg(SendType::FloorUpgrade, 1, 2);
        const std::vector<std::string> first = removal.calledInThisDelivery
                                                   ? std::vector<std::string>{"A", "B", "C"}
                                                   : std::vector<std::string>{"A", "C"};
        EXPECT_EQ(calls, first);

        // Without the hook, the second message shows only what the removal left behind: B is off
        // the list in every row.
        a.onCall = nullptr;
        calls.clear();
        Send::SendMsg(SendType::FloorUpgrade, 1, 2);
        EXPECT_THAT(calls, ElementsAre("A", "C"));
    }
}

TEST_F(SendTest, NewScopeInTheSlotOfADestroyedOneDoesNotReviveItsCallbacks) {
    Recorder a("A", &calls);
    auto b = std::make_unique<Recorder>("B", &calls);
    std::unique_ptr<Recorder> successor;
    a.Listen(SendType::GoldChange);
    b->Listen(SendType::GoldChange);
    // The delivery under way still holds B's callback when B dies. If it judged by the slot alone,
    // a successor's scope placed there would make B look alive, and the call would go to a
    // destroyed object. The successor listens to another kind, so it must not appear either.
    a.onCall = [&] {
        b.reset();
        successor = std::make_unique<Recorder>("successor", &calls);
        successor->Listen(SendType::DiamondChange);
    };

    Send::SendMsg(SendType::GoldChange, 1.0, 2.0);
    EXPECT_THAT(calls, ElementsAre("A"));
}

TEST_F(SendTest, ScopeThatOutlivedAResetLeavesTheNewBusAlone) {
    auto old = std::make_unique<Recorder>("old", &calls);
    old->Listen(SendType::GoldChange);
    // Drops the bus while old still holds a scope with a registration on it.
    SingletonRegistry::ResetForTest();
    Recorder fresh("fresh", &calls);
    fresh.Listen(SendType::GoldChange);

    // Clearing this scope now refers to a bus that no longer exists. It must not remove anything
    // from the new one, where fresh has registered the same method for the same kind.
    old.reset();
    Send::SendMsg(SendType::GoldChange, 1.0, 2.0);
    EXPECT_THAT(calls, ElementsAre("fresh"));
}

TEST_F(SendTest, KindWithMoreListenersThanTheStackSnapshotKeepsTheRules) {
    // Eight more than the fixed snapshot holds, so the delivery cannot rely on that capacity and
    // must still follow the same rules.
    const size_t count = Send::SNAPSHOT_CAPACITY + 8;
    std::vector<std::unique_ptr<Recorder>> listeners;
    std::vector<std::string> expected;
    for (size_t i = 0; i < count; ++i) {
        listeners.push_back(std::make_unique<Recorder>(std::to_string(i), &calls));
        listeners.back()->Listen(SendType::FactoryChange);
        expected.push_back(std::to_string(i));
    }
    listeners.front()->onCall = [&] {
        for (auto& listener : listeners) {
            listener->Stop(SendType::FactoryChange);
        }
        listeners.back().reset();
    };
    // All listeners are stopped during the first call, yet they are still called in this delivery.
    // Only the last one is destroyed, so only its name is missing.
    expected.pop_back();

    Send::SendMsg(SendType::FactoryChange);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(Send::ListenerCount(SendType::FactoryChange), 0u);
}

// Takes the arguments typed; records what it received.
class Probe {
  public:
    // Has one parameter for each kind of argument, with a mutable and a const object pointer among
    // them.
    void OnEveryType(int32_t int32, int64_t int64, float float32, double float64, bool flag, Color color,
                     const glm::vec3& position, std::string_view text, Floor* floor, const Seller* seller) {
        received.push_back(fmt::format("{} {} {} {} {} {} {},{},{} {} {} {}", int32, int64, float32, float64,
                                       flag, static_cast<int>(color), position.x, position.y, position.z,
                                       text, floor->id, seller != nullptr));
    }
    void OnDoubles(double change, double cash) { received.push_back(fmt::format("{} {}", change, cash)); }
    void OnInt(int32_t value) { received.push_back(std::to_string(value)); }
    void OnColor(Color color) { received.push_back(std::to_string(static_cast<int>(color))); }
    void OnFloor(Floor* floor) { received.push_back(std::to_string(floor->id)); }
    void OnReadArgs(const MsgArgs& args) {
        // Get gives an empty optional if the argument has another type, and the bus logs the
        // mismatch, so a listener that reads by hand only has to leave the value alone.
        if (const std::optional<double> cash = args.Get<double>(1)) {
            // std::to_string writes a double with six decimals, so 105 is recorded as "105.000000"
            // here but as "105" by OnDoubles, which uses fmt.
            received.push_back(std::to_string(*cash));
        }
    }

    std::vector<std::string> received;
    MsgScope scope;
};

TEST_F(SendTest, TypedListenerReceivesEveryKindOfArgument) {
    Probe probe;
    Floor floor{7};
    const Seller seller;
    probe.scope.Register<&Probe::OnEveryType>(SendType::TimeUpdate, &probe);

    // 1 << 40 is 1099511627776 and does not fit into 32 bits, so a cut to int32 would show. The
    // std::string arrives as a string_view; the temporary lives until the whole call is over,
    // which covers the delivery.
    Send::SendMsg(SendType::TimeUpdate, -3, int64_t{1} << 40, 0.5f, 2.25, true, Color::Green,
                  glm::vec3(1.0f, 2.0f, 3.0f), std::string("box"), &floor, &seller);
    EXPECT_THAT(probe.received, ElementsAre("-3 1099511627776 0.5 2.25 true 1 1,2,3 box 7 true"));
    EXPECT_THAT(log.entries, IsEmpty());
}

// Serves the row where a pointer to const must not reach a listener that takes a mutable Floor*.
const Floor constFloorArg{4};
Seller sellerArg;

struct MismatchCase {
    const char* name;
    void (*listen)(Probe& probe);
    std::vector<MsgArg> args;
    const char* expectedLine;
};

TEST_F(SendTest, MistypedOrMissingArgumentSkipsOnlyThatListener) {
    const auto doubles = [](Probe& p) { p.scope.Register<&Probe::OnDoubles>(SendType::GoldChange, &p); };
    // Types must match exactly, with no conversion even where no value would be lost: a float is
    // not widened to double, and an int64 of 5 is not accepted as int32. The line names the first
    // argument that fails, counted from 0, so {1.0} for two doubles reports argument 1 as
    // "nothing".
    const MismatchCase cases[] = {
        {"text for double", doubles, {1.0, "x"}, "SendMsg GoldChange: argument 1 expected double, got text"},
        {"too few", doubles, {1.0}, "SendMsg GoldChange: argument 1 expected double, got nothing"},
        {"none", doubles, {}, "SendMsg GoldChange: argument 0 expected double, got nothing"},
        {"float for double",
         doubles,
         {1.0f, 2.0},
         "SendMsg GoldChange: argument 0 expected double, got float"},
        {"int64 for int32",
         [](Probe& p) { p.scope.Register<&Probe::OnInt>(SendType::GoldChange, &p); },
         {int64_t{5}},
         "SendMsg GoldChange: argument 0 expected int32, got int64"},
        {"other enum",
         [](Probe& p) { p.scope.Register<&Probe::OnColor>(SendType::GoldChange, &p); },
         {Shape::Square},
         "SendMsg GoldChange: argument 0 expected enum pawtel::bustest::Color, got enum "
         "pawtel::bustest::Shape"},
        {"other object",
         [](Probe& p) { p.scope.Register<&Probe::OnFloor>(SendType::GoldChange, &p); },
         {&sellerArg},
         "SendMsg GoldChange: argument 0 expected pawtel::bustest::Floor*, got pawtel::bustest::Seller*"},
        {"const object for mutable",
         [](Probe& p) { p.scope.Register<&Probe::OnFloor>(SendType::GoldChange, &p); },
         {&constFloorArg},
         "SendMsg GoldChange: argument 0 expected pawtel::bustest::Floor*, got const "
         "pawtel::bustest::Floor*"},
        {"checked accessor",
         [](Probe& p) { p.scope.Register<&Probe::OnReadArgs>(SendType::GoldChange, &p); },
         {1.0, true},
         "SendMsg GoldChange: argument 1 expected double, got bool"},
    };
    for (const MismatchCase& mismatch : cases) {
        SCOPED_TRACE(mismatch.name);
        SingletonRegistry::ResetForTest();
        log.Clear();
        calls.clear();
        Recorder first("first", &calls);
        Probe probe;
        Recorder last("last", &calls);
        // The wrongly typed listener sits between two that take anything, so the test sees that
        // its refusal neither stops the delivery nor touches its neighbours.
        first.Listen(SendType::GoldChange);
        mismatch.listen(probe);
        last.Listen(SendType::GoldChange);

        // The arguments are passed as a ready MsgArgs because their number differs from row to
        // row, while arguments written out in the call would be fixed at compile time.
        Send::SendMsg(SendType::GoldChange, MsgArgs(mismatch.args));

        EXPECT_THAT(calls, ElementsAre("first", "last"));
        EXPECT_THAT(probe.received, IsEmpty());
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].level, LogLevel::Error);
        EXPECT_EQ(log.entries[0].line, mismatch.expectedLine);
    }
}

TEST_F(SendTest, MatchingArgumentsReachTheTypedAndTheReadingListener) {
    Probe typed;
    Probe reading;
    Floor floor{9};
    typed.scope.Register<&Probe::OnFloor>(SendType::ShowNewFloor, &typed);
    reading.scope.Register<&Probe::OnReadArgs>(SendType::GoldChange, &reading);
    // One scope can hold registrations for different kinds and methods; each message reaches only
    // the method registered for its kind.
    typed.scope.Register<&Probe::OnDoubles>(SendType::GoldChange, &typed);

    Send::SendMsg(SendType::ShowNewFloor, &floor);
    Send::SendMsg(SendType::GoldChange, 5.0, 105.0);
    EXPECT_THAT(typed.received, ElementsAre("9", "5 105"));
    EXPECT_THAT(reading.received, ElementsAre("105.000000"));
}

// The messages that carry game objects or values are sent and heard with exactly their payload;
// any other argument list, or a value that would be narrowed, does not compile, and a kind without
// a payload is not sent this way at all. A listener may take nothing of the payload.
static_assert(PostableAs<SendType::SellerGetMoney, int32_t, GameObject*>);
static_assert(!PostableAs<SendType::SellerGetMoney, GameObject*>);
static_assert(!PostableAs<SendType::SellerGetMoney, int32_t, Floor*>);
static_assert(PostableAs<SendType::GoldChange, double, double>);
static_assert(!PostableAs<SendType::LoadingProgress, double>);
// An int64_t or a double is refused as the first value of ShowRate, although C++ itself would
// convert either to a smaller type without an error.
static_assert(!PostableAs<SendType::ShowRate, int64_t, int32_t>);
static_assert(!PostableAs<SendType::ShowRate, double, int32_t>);
static_assert(!PostableAs<SendType::MissionValueAdd, int32_t, double, int32_t>);
static_assert(!PostableAs<SendType::SaveGame>);
static_assert(HearsPayload<SendType::SellerGetMoney, std::tuple<int32_t, GameObject*>>);
// The listener's parameters must match exactly too: const GameObject* is refused even though the
// pointer would convert.
static_assert(!HearsPayload<SendType::SellerGetMoney, std::tuple<int32_t, const GameObject*>>);
static_assert(HearsPayload<SendType::MissionValueAdd, std::tuple<>>);
static_assert(!HearsPayload<SendType::MissionValueAdd, std::tuple<double>>);
// Taking nothing is accepted only for a kind that has a payload. SaveGame has none, so it is heard
// through Register instead.
static_assert(!HearsPayload<SendType::SaveGame, std::tuple<>>);

// Hears where the seller's money flies, typed.
struct MoneyBox {
    // Keeps the bare pointer, which belongs to the scene, so it may be followed only until the
    // scene is reset.
    void OnSellerGetMoney(int32_t floor, GameObject* box) { seen.emplace_back(floor, box); }
    std::vector<std::pair<int32_t, GameObject*>> seen;
    MsgScope scope;
};

TEST_F(SendTest, APostedPayloadReachesItsTypedListenerAndAWrongUntypedOneIsLoggedByKind) {
    Scene::ResetForTest();
    GameObject* box = Scene::Current().Create("box");
    MoneyBox listener;
    // The kind and the method are both template arguments, so a method whose parameters do not fit
    // the payload fails to compile.
    listener.scope.Listen<SendType::SellerGetMoney, &MoneyBox::OnSellerGetMoney>(&listener);

    Send::Post<SendType::SellerGetMoney>(3, box);
    // The untyped way accepts any arguments and checks them only on delivery. 4.5 is not a
    // GameObject*, so the listener is skipped and one line names the kind; the list below keeps
    // just the posted pair.
    Send::SendMsg(SendType::SellerGetMoney, 3, 4.5);

    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.seen[0], std::make_pair(int32_t{3}, box));
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_NE(log.entries[0].line.find("SellerGetMoney"), std::string::npos) << log.entries[0].line;
    Scene::ResetForTest();
}

// Needs only to know that the gold changed.
struct GoldWatcher {
    void OnGoldChange() { ++heard; }
    int heard = 0;
    MsgScope scope;
};

// A listener that takes nothing of a typed payload hears every message of the kind, whatever it
// carries, and logs nothing: there is nothing for it to read wrong.
TEST_F(SendTest, AListenerTakingNothingHearsATypedKindWhateverItCarries) {
    GoldWatcher watcher;
    watcher.scope.Listen<SendType::GoldChange, &GoldWatcher::OnGoldChange>(&watcher);

    Send::Post<SendType::GoldChange>(5.0, 105.0);
    // Text where two doubles belong, and then no arguments at all, would each log an error for a
    // listener that reads them. This one reads nothing, so both count and the total is 3.
    Send::SendMsg(SendType::GoldChange, "not a number");
    Send::SendMsg(SendType::GoldChange);

    EXPECT_EQ(watcher.heard, 3);
    EXPECT_THAT(log.entries, IsEmpty());
}

TEST(SendTypeTest, NamesFollowTheValues) {
    EXPECT_EQ(SendTypeName(SendType::TimeUpdate), "TimeUpdate");
    EXPECT_EQ(SendTypeName(SendType::GoldChange), "GoldChange");
    EXPECT_EQ(SendTypeName(SendType::CheckFloorSignShow), "CheckFloorSignShow");
    // The numbers are pinned next to the names, so a kind inserted or removed before these shows
    // up here as a shifted value.
    EXPECT_EQ(static_cast<int32_t>(SendType::CheckFloorSignShow), 83);
    EXPECT_EQ(SendTypeName(SendType::HideTip), "HideTip");
    EXPECT_EQ(static_cast<int32_t>(SendType::HideTip), 84);
    // 0 lies just below the first kind and 85 just above the last, so both ends of the name lookup
    // are tested with values that must not index into it.
    EXPECT_EQ(SendTypeName(static_cast<SendType>(0)), "Unknown");
    EXPECT_EQ(SendTypeName(static_cast<SendType>(85)), "Unknown");
}

}  // namespace pawtel::bustest
