// The estate as the game shows it: the scene's start, its camera and its hotspots, in the real main scene.
#include <functional>
#include <map>
#include <set>

#include "client/map/camera/map_camera.h"
#include "client/map/debris/debris_controller.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/map/hotspots/hotspot_map_identifier.h"
#include "client/map/hotspots/hotspot_marker.h"
#include "client/map/scene/vellmoor_handler.h"
#include "engine/app/screen.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/story/dc_group_id.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class MapSceneTest : public GameTest {
protected:
    static MapCamera& Camera() { return *MapCamera::Instance(); }
    static HotspotController& Hotspots() { return *HotspotController::Instance(); }

    /// The camera over the drive, free to move, as the story leaves it after the opening.
    void LookAtTheDrive() {
        Camera().AllowInputDialogueRunner();
        Camera().MoveToWorldPosition({-2.2f, -11});
        Step();
    }

    static HotspotMapIdentifier* MarkerOf(HotspotId id) {
        HotspotMarker* anchor = Hotspots().GetHotspot(id);
        return anchor ? GetComponentInChildren<HotspotMapIdentifier>(anchor->Object()) : nullptr;
    }
};

TEST_F(MapSceneTest, StartsOnTheHouseFreeToMoveWhenNoDialogueMeetsThePlayerWithItsBoundsAndEveryHotspotAnchored) {
    StartGame();
    // No story has placed the camera, so it shows the house and follows a finger, as the opening would leave it.
    const Vector2 middle(Screen::Width() / 2, Screen::Height() / 2);
    EXPECT_TRUE(WorldRect(Find("Ground")).Contains(middle)) << "the estate is off the screen";
    EXPECT_FLOAT_EQ(Camera().OrthographicSize(), 4.9f);
    EXPECT_FALSE(Camera().IsInputDisabled());
    const Vector2 before = Camera().GetCameraPosition();
    Drag(middle, middle + Vector2(0, 400));
    Advance(1);
    EXPECT_LT(Camera().GetCameraPosition().y(), before.y()) << "a drag up shows what lies below";
    EXPECT_EQ(MapCamera::BoundsX(), (std::array<float, 2>{-10, 7}));
    EXPECT_EQ(MapCamera::BoundsY(), (std::array<float, 2>{-27, -4}));

    EXPECT_TRUE(IsActive(Find("HotspotTaskGroup2")));
    EXPECT_FALSE(IsActive(Find("FixableAntiqueDealerVan")));
    for (const auto& row : Player().Config().HotspotDefinitions.Values())
        EXPECT_NE(Hotspots().GetHotspot(row.Id), nullptr) << ToString(row.Id);

    LookAtTheDrive();
    Screenshot("map");
}

TEST_F(MapSceneTest, ShowsAnAreaWhoseStoryGroupIsStoredAndUnlocksItAtOnceWhenTheStoryAsks) {
    StartGame();
    EXPECT_FALSE(IsActive(Find("TaskGroupAntiqueDealerVan")));
    VellmoorHandler::Instance()->Unlock(DCGroupId::AntiqueDealerAppeared);
    EXPECT_TRUE(IsActive(Find("TaskGroupAntiqueDealerVan")));
    EXPECT_TRUE(IsActive(Find("FixableAntiqueDealerVan")));

    // Nothing was stored, so the next start hides them again, until the group is done.
    RestartWith([](PlayerModel&) {});
    EXPECT_FALSE(IsActive(Find("FixableAntiqueDealerVan")));
    RestartWith([](PlayerModel& player) {
        player.ProgressState->SetDirectorEventGroupCompleted(DCGroupId::AntiqueDealerAppeared);
    });
    EXPECT_TRUE(IsActive(Find("TaskGroupAntiqueDealerVan")));
    EXPECT_TRUE(IsActive(Find("FixableAntiqueDealerVan")));

    VellmoorHandler::Instance()->Lock(DCGroupId::AntiqueDealerAppeared);
    EXPECT_FALSE(IsActive(Find("FixableAntiqueDealerVan")));
    VellmoorHandler::Instance()->Unlock(DCGroupId::None);
    EXPECT_TRUE(TakeError("Cannot find group with ID None from map unlock!"));
}

// The lane's picture begins where the estate's ground ends, below the gate: its lawn and its drive carry on the
// estate's colours, with no seam across the screen.
TEST_F(MapSceneTest, TheLaneMeetsTheEstateBelowTheGateWithoutASeam) {
    StartGame();
    Camera().AllowInputDialogueRunner();
    Camera().MoveToWorldPosition({-2.2f, -18});
    Step(2);
    const QImage screen = Screenshot();
    const float scale = screen.width() / Screen::Width();
    const auto colourAt = [&](float x, float y) {
        const Vector2 point = ItemToWorld(Find("Map"), QPointF(x, y));
        return screen.pixelColor(QPoint(point.x() * scale, (Screen::Height() - point.y()) * scale));
    };
    constexpr float Seam = 1400;
    // The lawn between the hedge and the drive, the drive, and the lawn on its other side.
    for (const float x : {650.f, 800.f, 910.f}) {
        const QColor above = colourAt(x, Seam - 6);
        const QColor below = colourAt(x, Seam + 6);
        const int difference = std::max({std::abs(above.red() - below.red()), std::abs(above.green() - below.green()),
                                         std::abs(above.blue() - below.blue())});
        EXPECT_LE(difference, 6) << "at " << x << ": " << above.name().toStdString() << " above, "
                                 << below.name().toStdString() << " below";
    }
}

// The pieces of the estate's ground meet with no gap: wherever the camera stands between two pixels, nothing of what
// lies behind the estate shows through where two of them meet.
TEST_F(MapSceneTest, NothingBehindTheEstateShowsBetweenThePiecesOfItsGround) {
    StartGame();
    Camera().AllowInputDialogueRunner();
    QQuickItem* behind = Find("Countryside");
    const QColor countryside = behind->property("color").value<QColor>();
    // Over the gate, where the ground, the east lawn and the lane meet.
    const Vector2 gate(-2.2f, -16.5f);
    Camera().MoveToWorldPosition(gate);
    Step(2);
    const float scale = Screenshot().width() / Screen::Width();
    const float pixel = 2 * Camera().OrthographicSize() / Screen::Height() / scale;
    constexpr int Steps = 10;
    for (int step = 0; step < Steps; ++step) {
        Camera().MoveToWorldPosition(gate + Vector2(pixel, pixel) * (static_cast<float>(step) / Steps));
        Step(2);
        // Whatever of the colour behind shows on the screen, another colour there shows as well.
        behind->setProperty("color", countryside);
        Step();
        const QImage seen = Screenshot().convertToFormat(QImage::Format_RGB32);
        behind->setProperty("color", QColor(255, 0, 255));
        Step();
        const QImage magenta = Screenshot().convertToFormat(QImage::Format_RGB32);
        // The smoothing of a picture's edges lets a few hundredths of the colour behind through, which no one sees; a
        // seam lets through a tenth or more.
        int strongest = 0;
        QPoint where;
        for (int y = 0; y < seen.height(); ++y) {
            for (int x = 0; x < seen.width(); ++x) {
                const QRgb a = seen.pixel(x, y);
                const QRgb b = magenta.pixel(x, y);
                const int difference = std::max(
                    {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                if (difference > strongest) {
                    strongest = difference;
                    where = {x, y};
                }
            }
        }
        EXPECT_LE(strongest, 12) << "at step " << step << ", at " << where.x() << ", " << where.y();
    }
    behind->setProperty("color", countryside);
}

// Two goals that may be open together stand their markers apart: where one lay half under the other, a tap at its
// middle opened the other goal.
TEST_F(MapSceneTest, NoMarkerLiesOverAnotherThatMayShowBesideIt) {
    StartGame();
    RestartWith([](PlayerModel& player) {
        for (const auto& row : player.Config().HotspotDefinitions.Values())
            player.ProgressState->AddVisibleHotspot(row.Id);
    });
    const auto& definitions = Player().Config().HotspotDefinitions;
    // A goal opens only once every goal before it is done: those never show together.
    std::map<HotspotId, std::set<HotspotId>> after;
    const std::function<const std::set<HotspotId>&(HotspotId)> opened =
        [&](HotspotId id) -> const std::set<HotspotId>& {
        if (const auto known = after.find(id); known != after.end()) return known->second;
        std::set<HotspotId> all;
        const HotspotDefinition* row = definitions.TryGetValue(id);
        if (row && row->OpensAfterCompletion) {
            for (const HotspotId next : *row->OpensAfterCompletion) {
                all.insert(next);
                const std::set<HotspotId>& further = opened(next);
                all.insert(further.begin(), further.end());
            }
        }
        return after[id] = std::move(all);
    };
    std::vector<std::pair<HotspotId, Rect>> markers;
    for (const auto& row : definitions.Values()) {
        const HotspotMapIdentifier* marker = MarkerOf(row.Id);
        ASSERT_NE(marker, nullptr) << ToString(row.Id);
        markers.emplace_back(row.Id, marker->TapArea());
    }
    for (size_t i = 0; i < markers.size(); ++i) {
        for (size_t j = i + 1; j < markers.size(); ++j) {
            const auto& [a, aArea] = markers[i];
            const auto& [b, bArea] = markers[j];
            if (opened(a).contains(b) || opened(b).contains(a)) continue;
            EXPECT_FALSE(aArea.Overlaps(bArea)) << ToString(a) << " and " << ToString(b);
        }
    }
}

} // namespace
} // namespace Client
