// The story's director runs the table of story groups. It does not watch the game: every view that changes something
// the story may depend on tells it (`NotifyAboutChange`), and it then runs one pass over the groups; only the groups
// and events that ask for it are checked every frame. It is also the story context of every check and action, and
// the loading screen waits for its first frame.
#pragma once

#include <functional>

#include "client/app/singleton.h"
#include "client/story/director/director_event_context.h"
#include "client/story/director/director_group_runner.h"
#include "client/story/director/story_bubble.h"
#include "sdk/core/events/event.h"

namespace Client {

class Director : public Singleton<Director>, public IDirectorEventContext, private IDirectorClock {
    Q_OBJECT
    QML_ELEMENT

public:
    Director();
    ~Director() override;

    /// Tells the scene's director, if it has one: a scene without the story has nothing to tell.
    static void NotifyAboutChange() {
        if (_awake) _awake->NotifyDirectorThatSomethingHasChanged();
    }
    /// One pass, at once, also from inside a check or action of another pass. Outside a session there is none.
    void NotifyDirectorThatSomethingHasChanged();

    /// False until the director's first frame.
    bool Initialized() const { return _initialized; }
    void SetInitialized(bool initialized) { _initialized = initialized; }
    /// Calls the handler in that frame, or at once if it is over.
    [[nodiscard]] Vantor::Subscription InitializationComplete(std::function<void()> handler) const;

    /// Ends every current group at once, with the actions of its running events, and stores it as completed.
    void ForceCompleteCurrentGroups() {
        Guard([this] { _runner.ForceEndAllActiveEventGroups(); });
    }
    /// Only takes the id out of the current groups; the story's skips use it.
    void RemoveCurrentEventGroupFromSkip(GameLogic::DCGroupId groupId) { _runner.RemoveCurrentEventGroup(groupId); }
    const DirectorGroupRunner& Runner() const { return _runner; }

    /// Runs the action after the seconds, on a routine of the director.
    void DelayedAction(std::function<void()> action, double secondsDelay);

    /// Raised after each notification.
    Vantor::Event<> SomethingHasChanged;

    // IDirectorEventContext
    IBoardController& Boards() const override;
    IDialogueController& Dialogues() const override;
    IHotspotController& Hotspots() const override;
    IMenuController& Menus() const override;
    INavigationController& Navigation() const override;
    ITutorialController& Tutorial() const override;
    IMapCharacterController& MapCharacters() const override;
    IMapCamera& Camera() const override;
    IVellmoorMapHandler& VellmoorMap() const override;
    IDecorations& Decorations() const override;
    IPushMessagingInitializer& FirebaseInitializer() const override;
    Engine::Vector2 TopBarLevelPosition() const override;

    // GameLogic::IScriptedEventContext
    const GameLogic::ISharedBoardController& BoardController() const override;
    const GameLogic::ISharedMenuController& MenusController() const override;
    const GameLogic::ISharedDialogueController& DialogueController() const override;
    GameLogic::IActionsExecutor& Executor() const override;
    const GameLogic::PlayerModel& Player() const override;

protected:
    void OnAwake() override;
    void OnBeingDestroyed() override;
    void Update() override;

private:
    // IDirectorClock
    int64_t FrameCount() const override;
    void CallAfter(float seconds, std::function<void()> call) override;

    /// Nothing outside a session.
    void Pass();
    /// A check or action that fails ends the pass or the frame's step there, and is logged.
    void Guard(const std::function<void()>& step);

    static inline Engine::Ref<Director> _awake;

    DirectorGroupRunner _runner;
    /// The context hands it out from const reads.
    mutable StoryMenus _menus;
    mutable StoryBubble _bubble;
    Vantor::Event<> _onInitialized;
    bool _initialized = false;
    /// Makes the first ordinary frame run a pass.
    bool _checkForNewGroupsAndEvents = true;
};

} // namespace Client
