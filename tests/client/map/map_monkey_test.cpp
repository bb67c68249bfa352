// A seeded monkey roams the estate: it pans, pinches and turns the wheel, taps markers, characters, decoration droplets
// and whatever else lies under its finger, answers the popups that open, goes to the board and back, and presses the
// back key. The map must neither log an error nor freeze. For another or a longer run:
//
//     MONKEY_SEED=7 MONKEY_STEPS=2000 build/test/bin/client_map_tests --gtest_filter='MapMonkey*'
#include "client/map/characters/map_character_controller.h"
#include "client/map/decorations/decoration_spot_clickable.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/app/screen.h"
#include "engine/controls/button.h"
#include "engine/tween/tween.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/board/item_type.h"
#include "logic/board/merge_board.h"
#include "tests/client/map/map_test.h"
#include "tests/support/soak/dice.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

int Setting(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

class MapMonkeyTest : public MapTest {
protected:
    void TakeStep() {
        static constexpr std::pair<int32_t, void (MapMonkeyTest::*)()> Habits[] = {
            {12, &MapMonkeyTest::Pan},          {4, &MapMonkeyTest::Pinch},       {3, &MapMonkeyTest::TurnTheWheel},
            {14, &MapMonkeyTest::TapAMarker},   {4, &MapMonkeyTest::TapAnywhere}, {10, &MapMonkeyTest::PushAButton},
            {4, &MapMonkeyTest::GoBack},        {3, &MapMonkeyTest::Pause},       {2, &MapMonkeyTest::ReceiveAGift},
            {5, &MapMonkeyTest::TapACharacter}, {3, &MapMonkeyTest::TapADroplet},
        };
        if (Menus().HasMenuOpen() && !_dice.OneIn(4)) return _dice.OneIn(3) ? GoBack() : PushAButton();

        int32_t totalWeight = 0;
        for (const auto& [weight, habit] : Habits) totalWeight += weight;
        int32_t roll = _dice.Below(totalWeight);
        for (const auto& [weight, habit] : Habits) {
            if ((roll -= weight) < 0) return (this->*habit)();
        }
    }

    /// Back at the house with nothing open, the map still follows a drag and stays within its bounds.
    void CheckUp() {
        // An event's start may open by itself at the next poll, over the map: that is closed too.
        for (int rounds = 1; !HasFailure(); ++rounds) {
            ASSERT_TRUE(StepUntil(
                [this] {
                    if (Menus().HasMenuOpen() && !Menus().IsInTransition()) CloseAPopup();
                    if (Controller().BoardIsVisible() && Controller().VisualStatus() == MenuStatus::Visible)
                        PressBackKey();
                    return !Menus().HasMenuOpen() && Controller().VisualStatus() == MenuStatus::Hidden &&
                           !IsActive(Find("ScreenTransition"));
                },
                20))
                << "Stuck at " << Menus().OpenMenuTag().value_or("no popup");
            // A popup that has just gone still gives the camera back as its tween ends, which would end a drag. A
            // scroll that a closed popup asked for (the to-do list's begins a moment later) is not clamped, and would
            // carry the camera on past the drag's clamp.
            Advance(1);
            ASSERT_TRUE(StepUntil(
                [] { return Camera().IsCameraStill() && !IsTweening(&Camera()) && !Menus().IsInTransition(); }, 5));
            if (!Menus().HasMenuOpen()) break;
            ASSERT_LT(rounds, 3) << "Popups keep opening: " << Menus().OpenMenuTag().value_or("");
        }
        const auto x = MapCamera::BoundsX();
        const auto y = MapCamera::BoundsY();
        const Vector2 before = Camera().GetCameraPosition();
        // Towards the middle of the estate: the map follows the finger, so the finger goes the other way.
        const float towardsMiddle = before.x() > (x[0] + x[1]) / 2 ? 160.0f : -160.0f;
        Drag(Middle(), Middle() + Vector2(towardsMiddle, 0), 4);
        const Vector2 after = Camera().GetCameraPosition();
        const Vector2 half = Camera().HalfExtents();
        EXPECT_TRUE(after.x() != before.x() || x[1] - x[0] <= 2 * half.x() + 0.1f)
            << "The map is frozen, its input " << (Camera().IsInputDisabled() ? "blocked" : "free") << ", at "
            << before.x() << " with the size " << Camera().OrthographicSize();
        // A view larger than the bounds stands at one of its limits, whichever the clamp chose.
        if (x[1] - x[0] >= 2 * half.x()) {
            EXPECT_GE(after.x(), x[0] + half.x() - 1e-3f);
            EXPECT_LE(after.x(), x[1] - half.x() + 1e-3f);
        }
        if (y[1] - y[0] >= 2 * half.y()) {
            EXPECT_GE(after.y(), y[0] + half.y() - 1e-3f);
            EXPECT_LE(after.y(), y[1] - half.y() + 1e-3f);
        }
    }

    static MenuController& Menus() { return *MenuController::Instance(); }
    static Vector2 Middle() { return {Screen::Width() / 2, Screen::Height() / 2}; }

    const int _seed = Setting("MONKEY_SEED", 1);
    const int _steps = Setting("MONKEY_STEPS", 250);

private:
    Vector2 AnyPoint() {
        return {Screen::Width() * static_cast<float>(_dice.Below(1001)) / 1000,
                Screen::Height() * static_cast<float>(_dice.Below(1001)) / 1000};
    }

    void Pan() {
        const Vector2 from = AnyPoint();
        const Vector2 to = _dice.OneIn(3) ? AnyPoint() : from + Vector2(_dice.Below(301) - 150, _dice.Below(301) - 150);
        Drag(from, to, 1 + _dice.Below(6));
        Step(_dice.Below(10));
    }

    void Pinch() {
        const Vector2 middle = AnyPoint();
        const float start = 40 + static_cast<float>(_dice.Below(200));
        const float end = 40 + static_cast<float>(_dice.Below(200));
        TouchDown(0, middle - Vector2(start, 0));
        TouchDown(1, middle + Vector2(start, 0));
        Step();
        for (int frame = 1; frame <= 4; ++frame) {
            const float spread = start + (end - start) * static_cast<float>(frame) / 4;
            TouchMove(0, middle - Vector2(spread, 0));
            TouchMove(1, middle + Vector2(spread, 0));
            Step();
        }
        const int first = _dice.Below(2);
        TouchUp(first);
        Step(_dice.Below(2));
        TouchUp(1 - first);
        Step();
    }

    void TurnTheWheel() {
        TurnWheel(AnyPoint(), _dice.Below(9) - 4);
        Step(_dice.Below(4));
    }

    void TapAMarker() {
        std::vector<Vector2> markers;
        for (const HotspotId id : Player().ProgressState->GetVisibleHotspots()) {
            const std::optional<QVector3D> point = Camera().GetHotspotScreenPosition(id);
            if (point) markers.emplace_back(point->x(), point->y());
        }
        if (markers.empty()) return TapAnywhere();
        Click(_dice.Pick(markers));
        Step(1 + _dice.Below(20));
    }

    void TapACharacter() {
        std::vector<Vector2> characters;
        for (const MapCharacterType type :
             {MapCharacterType::Olvyn, MapCharacterType::Grandma, MapCharacterType::Kestin}) {
            const MapCharacterEvent* shown = MapCharacterController::Singleton()->GetActiveMapCharacterEvent(type);
            if (shown && ChildCount(shown->GameObject()) > 1) {
                characters.push_back(WorldRect(ChildAt(shown->GameObject(), 1)).Center());
            }
        }
        if (characters.empty()) return TapAnywhere();
        Click(_dice.Pick(characters));
        Step(1 + _dice.Below(30));
    }

    /// The droplets show while the player picks a slot to decorate.
    void TapADroplet() {
        std::vector<Vector2> droplets;
        for (const DecorationSpotClickable* droplet : FindAllInScene<DecorationSpotClickable>()) {
            droplets.push_back(WorldRect(droplet->Object()).Center());
        }
        if (droplets.empty()) return PushAButton();
        Click(_dice.Pick(droplets));
        Step(1 + _dice.Below(20));
    }

    void TapAnywhere() {
        Click(AnyPoint());
        Step(_dice.Below(6));
    }

    void PushAButton() {
        QQuickItem* root = Menus().HasMenuOpen() ? Find("PopupStack") : Screen::Canvas();
        if (Button* button = _dice.Pick(GetComponentsInChildren<Button>(root))) Click(WorldRect(button).Center());
        Step(_dice.Below(15));
    }

    void GoBack() {
        // At the house the key would quit the game.
        if (Menus().HasMenuOpen() || Controller().BoardIsVisible()) PressBackKey();
        Step(_dice.Below(12));
    }

    void Pause() { Step(_dice.Below(90)); }

    /// Items that the open goals ask for, so that some can be completed.
    void ReceiveAGift() {
        if (_dice.OneIn(3)) {
            Execute(AddCurrencyDebug(_dice.Pick({Currencies::Experience, Currencies::Coins}), 20, nullptr));
            return;
        }
        const MergeBoard& board = *Player().GarageMergeBoard;
        const auto empty = board.GetAllEmptySlots();
        if (empty.empty()) return;
        const ItemType type = _dice.Pick({ItemType::GardenGloves_03, ItemType::GardenTools_04, ItemType::GardenTools_03,
                                          ItemType::GardenTools_02, ItemType::GardenGloves_02, ItemType::Tools_02,
                                          ItemType::PaintCan_02});
        Execute(AddItemToBoardDebug(MergeBoardId::Garage, _dice.Pick(empty), type, ItemVisibility::Visible, false));
    }

    Dice _dice{static_cast<uint64_t>(_seed)};
};

TEST_F(MapMonkeyTest, RoamsTheEstateWithoutAnErrorOrAFrozenMap) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    auto player = VantorClient::PlayerModel();
    for (int step = 0; step < _steps && !HasFailure(); ++step) {
        SCOPED_TRACE(testing::Message() << "seed " << _seed << ", step " << step);
        TakeStep();
        // A new language, or a deletion that the player then takes back, rebuilds the game on a new session.
        if (VantorClient::PlayerModel() != player) {
            ASSERT_TRUE(ReachTheNextSession()) << "No new session after the old one ended";
            player = VantorClient::PlayerModel();
        }
        if (step % 50 == 49) CheckUp();
    }
    CheckUp();
    Screenshot("map_monkey");
    if (HasFailure()) {
        const std::vector<std::string> lines = LogLines();
        for (const std::string& line : lines | std::views::drop(std::max<ptrdiff_t>(0, std::ssize(lines) - 20))) {
            std::puts(line.c_str());
        }
    }
}

} // namespace
} // namespace Client
