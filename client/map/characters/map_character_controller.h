// The story characters on the estate map. Config rows say that a character stands at a position from the time a
// hotspot is visible until another is completed; dialogues add rows of their own for a while; the row "Permanent"
// always takes part. Of the rows of one character the highest priority wins, and the one nearest to the camera breaks
// ties. Characters are pooled per type. The heroine also shows the speech bubble whose text the story forces.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/map/characters/map_character_event.h"
#include "client/map/characters/map_character_position_marker.h"
#include "engine/scene/component.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class SpeechBubbleFollower;

/// What the story director asks of the map's characters.
class IMapCharacterController {
public:
    /// Shows the key's text in the heroine's bubble after the delay; the type is not looked at.
    virtual void ForceSpeechBubbleText(GameLogic::MapCharacterType characterType, std::string textId,
                                       int64_t delayMilliseconds) = 0;
    virtual void ResetSpeechBubbleText() = 0;

protected:
    ~IMapCharacterController() = default;
};

enum class SpeechBubbleState { None = 0, Visible = 1, OnCooldown = 2 };

class MapCharacterController : public Engine::Component, public IMapCharacterController {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Engine::Template, olvynTemplate)
    ENGINE_OPTIONAL_REFERENCE(Engine::Template, grandmaTemplate)
    ENGINE_OPTIONAL_REFERENCE(Engine::Template, kestinTemplate)

public:
    using Row = std::shared_ptr<const GameLogic::MapCharacterEventDefinition>;

    static constexpr const char* PermanentCharacterEventId = "Permanent";
    static constexpr const char* SpeechBubbleId = "ActiveSpeechBubble";
    static constexpr int SortingOrderMax = 32767;
    /// Nearer than this, in map units, the heroine may speak.
    static constexpr float SpeechBubbleDistance = 5;
    /// How far the camera must come to rest from where it was, in map units, for the rows to be chosen again.
    static constexpr float CameraMoveThreshold = 0.01f;
    static constexpr int64_t FirstCooldownMilliseconds = 500;
    static constexpr int64_t VisibleMilliseconds = 5000;
    static constexpr int64_t RetryMilliseconds = 2000;
    static constexpr int64_t AfterBubbleMilliseconds = 10000;
    static constexpr const char* TappedBubbleId = "TappedCharacterBubble";
    /// How long a tapped character talks and its bubble shows.
    static constexpr float TappedTalkSeconds = 2.5f;
    /// Each character has this many lines, said in turn.
    static constexpr int LinesPerCharacter = 3;

    MapCharacterController();
    ~MapCharacterController() override;

    /// Null until one is made.
    static MapCharacterController* Singleton() { return _singleton; }

    // IMapCharacterController
    void ForceSpeechBubbleText(GameLogic::MapCharacterType characterType, std::string textId,
                               int64_t delayMilliseconds) override;
    void ResetSpeechBubbleText() override {
        _forcedTextId.reset();
        _forcedTextHeld = false;
    }
    /// Keeps the forced text up for as long as it is forced, not for its time: the line of what the story points at,
    /// which is not to leave it without words. A new forced text is not held.
    void HoldSpeechBubbleText(bool held) { _forcedTextHeld = held; }

    /// The dialogues' own rows.
    void AddTemporaryMapCharacterEventDefinition(GameLogic::MapCharacterEventDefinition row);
    void RemoveTemporaryMapCharacterEventDefinitionForCharacterType(GameLogic::MapCharacterType characterType);

    /// The character shown with that object talks and says the next of its lines, unless it is walking, already
    /// talking, or is the heroine while her own bubble shows.
    void CharacterTapped(QQuickItem* character);
    /// "MapCharacterLine_Grandma_2" for the second line of grandma.
    static std::string LineKey(GameLogic::MapCharacterType characterType, int line);

    /// Null when the type shows nobody.
    MapCharacterEvent* GetActiveMapCharacterEvent(GameLogic::MapCharacterType characterType) const;
    const GameLogic::MapCharacterEventDefinition* GetActiveMapCharacterEventDefinition(
        GameLogic::MapCharacterType characterType) const;
    MapCharacterPositionMarker* GetMapCharacterPosition(GameLogic::MapCharacterPositionId positionId) const;
    /// The characters on the estate now, by type.
    std::vector<const MapCharacterEvent*> ShownCharacters() const;
    /// The character's drawn figure, and the point above its head that its bubble follows; null while it has none.
    static QQuickItem* FigureOf(const MapCharacterEvent& character);
    static QQuickItem* BubbleAnchorOf(const MapCharacterEvent& character);

    SpeechBubbleState BubbleState() const { return _speechBubbleState; }
    /// How often the heroine's distance from the camera has been measured. A frame in which her bubble only waits
    /// measures none.
    int DistancesMeasured() const { return _distancesMeasured; }
    const std::optional<std::string>& ForcedTextId() const { return _forcedTextId; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct Pool {
        std::vector<std::unique_ptr<MapCharacterEvent>> Used;
        /// Made when the first instance comes back.
        std::optional<std::vector<std::unique_ptr<MapCharacterEvent>>> Free;
    };

    void CollectPositionMarkers();
    void ResolveActiveRows();
    void AddOpeningRows(GameLogic::HotspotId hotspot, bool skipClosed);
    bool UpdateCharacters();
    /// Why the characters are chosen anew: the story's progress or a dialogue, the camera's coming to rest where a
    /// scroll or one of its own looks moved it, or where the player's finger or a jump left it.
    enum class Chooser { Story, CamerasLook, Player };
    bool UpdateCharacterType(GameLogic::MapCharacterType characterType, Engine::Vector2 cameraPosition,
                             Chooser chooser);
    Row ChooseRow(GameLogic::MapCharacterType characterType, Engine::Vector2 cameraPosition) const;
    std::unique_ptr<MapCharacterEvent> TakeInstance(GameLogic::MapCharacterType characterType);
    void ReturnToPool(GameLogic::MapCharacterType characterType, MapCharacterEvent* instance);
    Engine::Template* TemplateOf(GameLogic::MapCharacterType characterType) const;
    void MeasureHighestDrawOrder();
    static void KeepClearOfTheHud(const MapCharacterEvent& character, bool byALook);

    void UpdateSpeechBubble(bool allowed);
    void RemoveSpeechBubble();
    std::optional<float> DistanceToOlvyn() const;
    /// The point of her figure that her bubble follows, while she is on the estate.
    QQuickItem* SpeakerAnchor() const;
    /// Whether the point that her bubble follows lies on the screen.
    bool SpeakerIsInView() const;
    bool IsNearOlvyn(bool strictly = false) const;
    bool SpeakerHasLeftTheScreen() const;
    static int64_t Now();
    static bool BoardIsVisible();
    static bool PopupIsOpen();
    static void KeepOffTheMarkers(SpeechBubbleFollower& bubble);

    static inline Engine::Ref<MapCharacterController> _singleton;

    std::map<GameLogic::MapCharacterPositionId, Engine::Ref<MapCharacterPositionMarker>> _mapCharacterPositions;
    Vantor::OrderedDictionary<GameLogic::HotspotId, std::vector<Row>> _activeMapCharacterEvents;
    std::set<GameLogic::HotspotId> _visibleHotspots;
    Engine::Vector2 _lastCameraPosition;
    std::map<GameLogic::MapCharacterType, Pool> _pools;
    std::map<GameLogic::MapCharacterType, Row> _activeMapCharacterTypeToEventDefinition;
    std::map<GameLogic::MapCharacterType, MapCharacterEvent*> _activeMapCharacterTypeToEvent;
    std::vector<Row> _temporaryMapCharacterEventDefinitions;
    bool _temporaryMapCharactersChanged = false;
    int _highestDrawOrder = -1;
    int _lastCheckedCompletedHotspotCount = -1;
    int _lastCheckedVisibleHotspotHash = -1;

    SpeechBubbleState _speechBubbleState = SpeechBubbleState::None;
    int64_t _speechBubbleCooldownEnds = 0;
    std::optional<std::string> _forcedTextId;
    bool _forcedTextHeld = false;
    /// Whether the camera has been asked to bring the heroine into sight for the bubble that waits.
    bool _speakerLookAsked = false;
    /// Whether the forced text has shown yet: until it has, the camera looks for her even off the screen.
    bool _forcedTextShown = false;
    mutable int _distancesMeasured = 0;
    /// The next line of each character, and the characters talking because they were tapped.
    std::map<GameLogic::MapCharacterType, int> _nextLine;
    std::optional<GameLogic::MapCharacterType> _tappedTalker;
    Vantor::Subscriptions _subscriptions;
};

} // namespace Client
