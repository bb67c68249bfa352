// What every check and action of the story's table is given: the services of the scene that the story drives, and
// the shared logic's view of the screen, on which scripted events wait. The director answers each anew, so a check
// sees the scene as it is; a service that the scene lacks makes the check or action fail, which ends the pass.
#pragma once

#include "client/story/director/story_menus.h"
#include "engine/scene/geometry.h"
#include "logic/player/story/scripted_event_context.h"

namespace Client {

class IBoardController;
class IDialogueController;
class IHotspotController;
class INavigationController;
class ITutorialController;
class IMapCharacterController;
class IMapCamera;
class IVellmoorMapHandler;
class IDecorations;

/// Starts the push messages of the platform once the player has agreed to the terms.
class IPushMessagingInitializer {
public:
    virtual void InitializeMessaging() = 0;

protected:
    ~IPushMessagingInitializer() = default;
};

class IDirectorEventContext : public GameLogic::IScriptedEventContext {
public:
    virtual IBoardController& Boards() const = 0;
    virtual IDialogueController& Dialogues() const = 0;
    virtual IHotspotController& Hotspots() const = 0;
    virtual IMenuController& Menus() const = 0;
    virtual INavigationController& Navigation() const = 0;
    virtual ITutorialController& Tutorial() const = 0;
    virtual IMapCharacterController& MapCharacters() const = 0;
    virtual IMapCamera& Camera() const = 0;
    virtual IVellmoorMapHandler& VellmoorMap() const = 0;
    virtual IDecorations& Decorations() const = 0;
    virtual IPushMessagingInitializer& FirebaseInitializer() const = 0;
    /// Where the title bar shows the player's level, for the tutorial hand.
    virtual Engine::Vector2 TopBarLevelPosition() const = 0;
};

} // namespace Client
