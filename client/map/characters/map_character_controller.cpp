#include "client/map/characters/map_character_controller.h"

#include <deque>
#include <limits>

#include "client/app/session/vantor_client.h"
#include "client/app/time/wall_clock_time.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/map/ambient/map_position.h"
#include "client/map/ambient/scene_tags.h"
#include "client/map/camera/map_camera.h"
#include "client/map/characters/speech_bubble_manager.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/map/map_links.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/picture.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_utilities.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

constexpr std::array CharacterTypes{MapCharacterType::Olvyn, MapCharacterType::Grandma, MapCharacterType::Kestin,
                                    MapCharacterType::Dog};

/// A config row is kept by the config; the pointer owns nothing.
MapCharacterController::Row Borrowed(const MapCharacterEventDefinition& row) {
    return {std::shared_ptr<const void>(), &row};
}

} // namespace

MapCharacterController::MapCharacterController() = default;
MapCharacterController::~MapCharacterController() = default;

void MapCharacterController::Awake() {
    _singleton = this;
}

void MapCharacterController::Start() {
    if (HotspotController* hotspots = HotspotController::Instance()) {
        _subscriptions += hotspots->HotspotBecameVisible.Subscribe([] {});
        _subscriptions += hotspots->HotspotCompleted.Subscribe([this] {
            if (MapCharacterEvent* olvyn = GetActiveMapCharacterEvent(MapCharacterType::Olvyn)) olvyn->PlayFinishTask();
        });
    }
    CollectPositionMarkers();
    ResolveActiveRows();
    MeasureHighestDrawOrder();
}

void MapCharacterController::CollectPositionMarkers() {
    _mapCharacterPositions.clear();
    const std::vector<QQuickItem*> tagged = FindObjectsWithTag(MapCharacterPositionMarker::Tag);
    for (QQuickItem* object : tagged) {
        auto* marker = GetComponent<MapCharacterPositionMarker>(object);
        if (!marker) continue;

        const MapCharacterPositionId id = marker->UniqueId();
        if (id == MapCharacterPositionId::None || _mapCharacterPositions.contains(id)) continue;
        _mapCharacterPositions[id] = marker;
    }
    CLog::Log("Found total of {0} map character positions", tagged.size());
}

void MapCharacterController::ResolveActiveRows() {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    _activeMapCharacterEvents.Clear();
    if (!player) return;

    const OrderedSet<HotspotId> visible = player->ProgressState->GetVisibleHotspots();
    std::deque<HotspotId> queue(visible.begin(), visible.end());
    std::set<HotspotId> visited;
    while (!queue.empty()) {
        const HotspotId hotspot = queue.front();
        queue.pop_front();
        if (!visited.insert(hotspot).second) continue;

        AddOpeningRows(hotspot, true);
        for (const HotspotId parent : HotspotUtilities::FindLockingParents(player->Config(), hotspot)) {
            queue.push_back(parent);
        }
    }
}

void MapCharacterController::AddOpeningRows(HotspotId hotspot, bool skipClosed) {
    const PlayerModel& player = *VantorClient::PlayerModel();
    for (const MapCharacterEventDefinition& row : player.Config().MapCharacterEvents.Values()) {
        if (row.OpensAtHotspot != hotspot) continue;
        if (skipClosed && player.ProgressState->HasHotspotBeenCompleted(row.ClosesAtHotspot)) continue;
        _activeMapCharacterEvents.GetOrAdd(row.ClosesAtHotspot).push_back(Borrowed(row));
    }
}

void MapCharacterController::Update() {
    const bool allowed = !BoardIsVisible() && !PopupIsOpen();
    if (UpdateCharacters()) _forcedTextId.reset();
    UpdateSpeechBubble(allowed);
}

bool MapCharacterController::UpdateCharacters() {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return false;

    const ProgressState& progress = *player->ProgressState;
    bool changed = false;
    if (progress.CountCompletedHotspots() != _lastCheckedCompletedHotspotCount) {
        const int removed = _activeMapCharacterEvents.RemoveWhere(
            [&](HotspotId closesAt, const std::vector<Row>&) { return progress.HasHotspotBeenCompleted(closesAt); });
        _lastCheckedCompletedHotspotCount = progress.CountCompletedHotspots();
        changed = removed > 0;
    }
    if (progress.GetLastChangedVisibleHotspotHash() != _lastCheckedVisibleHotspotHash) {
        // At the first pass every visible hotspot is new, so its rows come in again, this time without asking
        // whether they have closed.
        for (const HotspotId hotspot : progress.GetVisibleHotspots()) {
            if (!_visibleHotspots.insert(hotspot).second) continue;
            AddOpeningRows(hotspot, false);
            changed = true;
        }
        _lastCheckedVisibleHotspotHash = progress.GetLastChangedVisibleHotspotHash();
    }

    const MapCamera* camera = MapCamera::Instance();
    const Vector2 cameraPosition = camera ? camera->GetCameraPosition() : Vector2();
    const bool cameraMoved = camera && !camera->MouseOrTouchStarted() && !camera->IsVelocityPanning() &&
                             (cameraPosition - _lastCameraPosition).length() > CameraMoveThreshold;
    if (!changed && !cameraMoved && !_temporaryMapCharactersChanged) return false;

    bool anyTypeChanged = false;
    const Chooser chooser = changed || _temporaryMapCharactersChanged ? Chooser::Story
                            : camera && camera->RestsWhereItLooked()  ? Chooser::CamerasLook
                                                                      : Chooser::Player;
    for (const MapCharacterType type : CharacterTypes)
        anyTypeChanged |= UpdateCharacterType(type, cameraPosition, chooser);

    _lastCameraPosition = cameraPosition;
    _temporaryMapCharactersChanged = false;
    return anyTypeChanged;
}

MapCharacterController::Row MapCharacterController::ChooseRow(MapCharacterType characterType,
                                                              Vector2 cameraPosition) const {
    Row best;
    int bestPriority = -1;
    float bestDistance = std::numeric_limits<float>::max();
    const auto consider = [&](const Row& row) {
        if (row->CharacterType != characterType) return;
        const auto marker = _mapCharacterPositions.find(row->CharacterPositionId);
        if (marker == _mapCharacterPositions.end() || !marker->second) return;

        const float distance = (MapPosition(marker->second->Object()) - cameraPosition).length();
        if (row->Priority > bestPriority || (row->Priority == bestPriority && distance < bestDistance)) {
            best = row;
            bestPriority = row->Priority;
            bestDistance = distance;
        }
    };

    for (const auto& [hotspot, rows] : _activeMapCharacterEvents) {
        for (const Row& row : rows) consider(row);
    }
    if (const Ptr<PlayerModel> player = VantorClient::PlayerModel()) {
        const auto permanent = MapCharacterEventId::FromString(PermanentCharacterEventId);
        if (const MapCharacterEventDefinition* row = player->Config().MapCharacterEvents.TryGetValue(permanent)) {
            consider(Borrowed(*row));
        }
    }
    for (const Row& row : _temporaryMapCharacterEventDefinitions) consider(row);
    return best;
}

bool MapCharacterController::UpdateCharacterType(MapCharacterType characterType, Vector2 cameraPosition,
                                                 Chooser chooser) {
    const Row chosen = ChooseRow(characterType, cameraPosition);
    const Row shownRow = _activeMapCharacterTypeToEventDefinition[characterType];
    MapCharacterEvent* shown = _activeMapCharacterTypeToEvent[characterType];
    if (chosen.get() == shownRow.get()) return false;

    if (shown) {
        shown->TransitionOut([self = Ref(this), characterType, shown] {
            if (self) self->ReturnToPool(characterType, shown);
        });
    }
    _activeMapCharacterTypeToEventDefinition.erase(characterType);
    _activeMapCharacterTypeToEvent.erase(characterType);

    if (!chosen) return true;
    MapCharacterPositionMarker* marker = GetMapCharacterPosition(chosen->CharacterPositionId);
    if (!marker) return true;

    std::unique_ptr<MapCharacterEvent> instance = TakeInstance(characterType);
    if (!instance) return true;

    instance->TransitionIn(chosen->CharacterAppearDirection, chosen->CharacterAppearType,
                           chosen->CharacterActDirection);
    instance->SetParent(marker->Object());
    const int order =
        marker->OrderInLayer() != 0 ? marker->OrderInLayer() : std::clamp(_highestDrawOrder + 10, 0, SortingOrderMax);
    instance->SetDrawOrder(order);
    instance->ApplyScale(marker->CharacterScale());

    _activeMapCharacterTypeToEventDefinition[characterType] = chosen;
    _activeMapCharacterTypeToEvent[characterType] = instance.get();
    // One that the player's own look brought in is where the player chose to look.
    if (chooser != Chooser::Player) KeepClearOfTheHud(*instance, chooser == Chooser::CamerasLook);
    _pools[characterType].Used.push_back(std::move(instance));
    return true;
}

// A character that comes to its spot where the camera leaves it under a button, or cut by the screen's edge, would
// stand half hidden: the camera brings it clear once it rests, as it does the markers. One off the screen is left.
// One chosen anew while a scroll or a look still moves the camera is judged where it comes to rest.
void MapCharacterController::KeepClearOfTheHud(const MapCharacterEvent& character, bool byALook) {
    MapCamera* camera = MapCamera::Instance();
    QQuickItem* figure = FigureOf(character);
    QQuickItem* anchor = BubbleAnchorOf(character);
    if (!camera || !figure || !anchor) return;
    const Rect body = WorldRect(figure);
    if ((byALook && IsTweening(camera)) ||
        (MapCamera::OnTheScreen(body, camera->View()) && !camera->IsClearOfHud(body)))
        camera->KeepCharacterClearOfHud(figure, anchor, byALook);
}

std::unique_ptr<MapCharacterEvent> MapCharacterController::TakeInstance(MapCharacterType characterType) {
    Pool& pool = _pools[characterType];
    if (pool.Free) {
        // The only instance is still on its way out: the type shows nobody until a later pass.
        if (pool.Free->empty()) return nullptr;

        std::unique_ptr<MapCharacterEvent> taken = std::move(pool.Free->back());
        pool.Free->pop_back();
        return taken;
    }

    Template* characterTemplate = TemplateOf(characterType);
    if (!characterTemplate) return nullptr;
    if (pool.Used.empty()) pool.Used.reserve(4);
    return std::make_unique<MapCharacterEvent>(characterTemplate, Object());
}

void MapCharacterController::ReturnToPool(MapCharacterType characterType, MapCharacterEvent* instance) {
    Pool& pool = _pools[characterType];
    const auto found = std::ranges::find(pool.Used, instance, &std::unique_ptr<MapCharacterEvent>::get);
    if (found == pool.Used.end()) return;

    instance->SetParent(Object());
    if (!pool.Free) pool.Free.emplace().reserve(4);
    pool.Free->push_back(std::move(*found));
    pool.Used.erase(found);
}

Template* MapCharacterController::TemplateOf(MapCharacterType characterType) const {
    switch (characterType) {
        case MapCharacterType::Olvyn: return _olvynTemplate;
        case MapCharacterType::Grandma: return _grandmaTemplate;
        case MapCharacterType::Kestin: return _kestinTemplate;
        default: return nullptr;
    }
}

void MapCharacterController::MeasureHighestDrawOrder() {
    _highestDrawOrder = -2;
    for (const Picture* picture : FindAllInScene<Picture>(Search::All)) {
        _highestDrawOrder = std::max(_highestDrawOrder, static_cast<int>(picture->z()));
    }
}

void MapCharacterController::AddTemporaryMapCharacterEventDefinition(MapCharacterEventDefinition row) {
    _temporaryMapCharacterEventDefinitions.push_back(
        std::make_shared<const MapCharacterEventDefinition>(std::move(row)));
    _temporaryMapCharactersChanged = true;
}

void MapCharacterController::RemoveTemporaryMapCharacterEventDefinitionForCharacterType(
    MapCharacterType characterType) {
    std::erase_if(_temporaryMapCharacterEventDefinitions,
                  [&](const Row& row) { return row->CharacterType == characterType; });
    _temporaryMapCharactersChanged = true;
}

MapCharacterEvent* MapCharacterController::GetActiveMapCharacterEvent(MapCharacterType characterType) const {
    const auto found = _activeMapCharacterTypeToEvent.find(characterType);
    return found == _activeMapCharacterTypeToEvent.end() ? nullptr : found->second;
}

const MapCharacterEventDefinition* MapCharacterController::GetActiveMapCharacterEventDefinition(
    MapCharacterType characterType) const {
    const auto found = _activeMapCharacterTypeToEventDefinition.find(characterType);
    return found == _activeMapCharacterTypeToEventDefinition.end() ? nullptr : found->second.get();
}

std::vector<const MapCharacterEvent*> MapCharacterController::ShownCharacters() const {
    std::vector<const MapCharacterEvent*> shown;
    for (const auto& [type, character] : _activeMapCharacterTypeToEvent) {
        if (character) shown.push_back(character);
    }
    return shown;
}

QQuickItem* MapCharacterController::FigureOf(const MapCharacterEvent& character) {
    return FindChild(character.GameObject(), "Figure");
}

QQuickItem* MapCharacterController::BubbleAnchorOf(const MapCharacterEvent& character) {
    return ChildCount(character.GameObject()) > 0 ? ChildAt(character.GameObject(), 0) : nullptr;
}

MapCharacterPositionMarker* MapCharacterController::GetMapCharacterPosition(MapCharacterPositionId positionId) const {
    const auto found = _mapCharacterPositions.find(positionId);
    return found == _mapCharacterPositions.end() ? nullptr : found->second.Get();
}

void MapCharacterController::ForceSpeechBubbleText(MapCharacterType, std::string textId, int64_t delayMilliseconds) {
    // The bubble is always the heroine's.
    if (_speechBubbleState == SpeechBubbleState::Visible) RemoveSpeechBubble();
    _speakerLookAsked = false;
    _forcedTextShown = false;
    _forcedTextHeld = false;
    _forcedTextId = std::move(textId);
    _speechBubbleState = SpeechBubbleState::OnCooldown;
    _speechBubbleCooldownEnds = Now() + delayMilliseconds;
}

// Where the heroine stands from the camera is measured only in the frames that ask: while her bubble waits out its
// cooldown, which is most frames, nothing is.
void MapCharacterController::UpdateSpeechBubble(bool allowed) {
    const int64_t now = Now();
    switch (_speechBubbleState) {
        case SpeechBubbleState::Visible: {
            // Far from the camera's middle she may still stand on the screen, where her line goes on.
            const bool timeIsUp = _speechBubbleCooldownEnds < now && !_forcedTextHeld;
            if (timeIsUp || !_forcedTextId || (!IsNearOlvyn() && !SpeakerIsInView()) || PopupIsOpen() ||
                StoryFromMap::IsDialogueShown() || BoardIsVisible() || SpeakerHasLeftTheScreen()) {
                RemoveSpeechBubble();
            }
            break;
        }
        case SpeechBubbleState::None:
            _speechBubbleCooldownEnds = now + FirstCooldownMilliseconds;
            _speechBubbleState = SpeechBubbleState::OnCooldown;
            break;
        case SpeechBubbleState::OnCooldown: {
            if (!allowed || _speechBubbleCooldownEnds >= now) break;

            SpeechBubbleManager* bubbles = SpeechBubbleManager::Singleton();
            MapCharacterEvent* olvyn = GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
            QQuickItem* anchor = SpeakerAnchor();
            const bool olvynTalks = _tappedTalker == MapCharacterType::Olvyn;
            // A line not yet shown is said however far the game's own move has left her: the camera looks for her.
            if (bubbles && anchor && _forcedTextId && !olvynTalks &&
                (!_forcedTextShown || IsNearOlvyn(/*strictly=*/true))) {
                MapCamera* camera = MapCamera::Instance();
                QQuickItem* figure = FindChild(olvyn->GameObject(), "Figure");
                // A bubble whose speaker stands off the screen or under the HUD would point at nothing: the camera is
                // asked to bring her into sight, and the bubble waits for its look and its pan. A camera that
                // the story holds still cannot look; she then speaks where she stands, if that is on the screen. The
                // first time a line is to show she is looked for even off the screen, where the game's own move left
                // her: else its words would never show; a player who has moved away from her since is not followed.
                const Vector2 head = WorldPosition(anchor);
                if (camera && figure && !camera->IsClearOfHud(WorldRect(figure))) {
                    if (!camera->IsInputDisabled() && !std::exchange(_speakerLookAsked, true))
                        camera->KeepSpeakerClearOfHud(figure, anchor, !_forcedTextShown);
                    const bool looking = camera->KeepsSpeakerClearOfHud() || IsTweening(camera);
                    if (looking && !camera->IsInputDisabled()) {
                        _speechBubbleCooldownEnds = now - 1;
                        break;
                    }
                    // A look that could not bring her in, as it keeps the task that the camera looks at clear of
                    // the HUD, leaves her to wait until the camera stands elsewhere; but a line not yet shown is said
                    // where she stands, if that is on the screen, rather than not at all.
                    const bool leftForTheMarker = _speakerLookAsked && !camera->IsInputDisabled() &&
                                                  camera->SpeakerLeftForTheMarker() && _forcedTextShown;
                    if (leftForTheMarker || !camera->View().Contains(head)) {
                        _speakerLookAsked = false;
                        _speechBubbleCooldownEnds = now + RetryMilliseconds;
                        break;
                    }
                }
                _speakerLookAsked = false;
                SpeechBubbleFollower* bubble = bubbles->SetFollowingSpeechBubble(anchor, SpeechBubbleId);
                KeepOffTheMarkers(*bubble);
                _speechBubbleState = SpeechBubbleState::Visible;
                _forcedTextShown = true;
                _speechBubbleCooldownEnds = now + VisibleMilliseconds;
                bubble->UpdateTextShown(QString::fromStdString(LocMan::Get(*_forcedTextId)));
                // Her figure may still stand partly under a button, or her bubble be held away from her.
                if (camera && figure) camera->KeepSpeakerClearOfHud(figure, anchor);
            } else {
                _speechBubbleCooldownEnds = now + RetryMilliseconds;
            }
            break;
        }
    }
}

void MapCharacterController::CharacterTapped(QQuickItem* character) {
    if (_tappedTalker || !character) return;

    for (const auto& [type, shown] : _activeMapCharacterTypeToEvent) {
        if (!shown || shown->GameObject() != character) continue;
        // The heroine's own bubble has the word.
        if (type == MapCharacterType::Olvyn && _speechBubbleState == SpeechBubbleState::Visible) return;
        if (!shown->Talk()) return;

        const int line = std::exchange(_nextLine[type], (_nextLine[type] + 1) % LinesPerCharacter);
        _tappedTalker = type;
        SpeechBubbleManager* bubbles = SpeechBubbleManager::Singleton();
        QQuickItem* anchor = ChildCount(character) > 0 ? ChildAt(character, 0) : nullptr;
        if (bubbles && anchor) {
            SpeechBubbleFollower* bubble = bubbles->SetFollowingSpeechBubble(anchor, TappedBubbleId);
            KeepOffTheMarkers(*bubble);
            bubble->UpdateTextShown(QString::fromStdString(LocMan::Get(LineKey(type, line + 1))));
        }
        CallAfter(TappedTalkSeconds, [this, talker = type] {
            _tappedTalker.reset();
            if (SpeechBubbleManager* bubbles = SpeechBubbleManager::Singleton())
                bubbles->RemoveFollowingSpeechBubble(TappedBubbleId);
            // A character that has gone or been replaced meanwhile is not talking any more.
            if (MapCharacterEvent* shown = GetActiveMapCharacterEvent(talker)) shown->StopTalking();
        });
        return;
    }
}

// A bubble over a marker would hide the very task that it speaks of, and the marker's tap with it; one against a
// button would seem to come from it.
void MapCharacterController::KeepOffTheMarkers(SpeechBubbleFollower& bubble) {
    bubble.KeepClearOf([] {
        const HotspotController* hotspots = HotspotController::Instance();
        std::vector<Rect> areas = hotspots ? hotspots->ShownMarkerAreas() : std::vector<Rect>{};
        if (const MapCamera* camera = MapCamera::Instance())
            std::ranges::move(camera->HudButtonAreas(), std::back_inserter(areas));
        return areas;
    });
}

std::string MapCharacterController::LineKey(MapCharacterType characterType, int line) {
    return "MapCharacterLine_" + Vantor::EnumToString(characterType) + "_" + std::to_string(line);
}

void MapCharacterController::RemoveSpeechBubble() {
    if (SpeechBubbleManager* bubbles = SpeechBubbleManager::Singleton()) {
        bubbles->RemoveFollowingSpeechBubble(SpeechBubbleId);
    }
    _speechBubbleState = SpeechBubbleState::OnCooldown;
    _speechBubbleCooldownEnds = Now() + AfterBubbleMilliseconds;
}

QQuickItem* MapCharacterController::SpeakerAnchor() const {
    const MapCharacterEvent* olvyn = GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
    return olvyn && ChildCount(olvyn->GameObject()) > 0 ? ChildAt(olvyn->GameObject(), 0) : nullptr;
}

// The bubble stands beside its speaker, or not at all; the camera's own pan to bring her in is waited for.
bool MapCharacterController::SpeakerHasLeftTheScreen() const {
    const MapCamera* camera = MapCamera::Instance();
    if (!camera || camera->KeepsSpeakerClearOfHud() || IsTweening(camera)) return false;
    QQuickItem* anchor = SpeakerAnchor();
    return anchor && !camera->View().Contains(WorldPosition(anchor));
}

bool MapCharacterController::SpeakerIsInView() const {
    const MapCamera* camera = MapCamera::Instance();
    QQuickItem* anchor = SpeakerAnchor();
    return anchor && camera && camera->View().Contains(WorldPosition(anchor));
}

std::optional<float> MapCharacterController::DistanceToOlvyn() const {
    const MapCharacterEvent* olvyn = GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
    const MapCamera* camera = MapCamera::Instance();
    if (!olvyn || !camera) return std::nullopt;
    ++_distancesMeasured;
    return (MapPosition(olvyn->GameObject()) - camera->GetCameraPosition()).length();
}

// A bubble that shows stays up to the very distance at which a new one may not come.
bool MapCharacterController::IsNearOlvyn(bool strictly) const {
    const std::optional<float> distance = DistanceToOlvyn();
    return distance && (strictly ? *distance < SpeechBubbleDistance : *distance <= SpeechBubbleDistance);
}

int64_t MapCharacterController::Now() {
    return WallClockTime::Now().MillisecondsFromEpoch();
}

bool MapCharacterController::BoardIsVisible() {
    const auto* board = EngineBoardController::Existing();
    return board && board->VisualStatus() == MenuStatus::Visible;
}

bool MapCharacterController::PopupIsOpen() {
    const auto* menus = MenuController::Existing();
    return menus && menus->HasMenuOpen();
}

} // namespace Client
