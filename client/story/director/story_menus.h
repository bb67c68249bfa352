// The popup stack as the story's table sees it: what is open, the two popups that the story opens itself, and closing
// everything at once for a scene.
#pragma once

#include <optional>
#include <string>

#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/story/scripted_event_context.h"

namespace Client {

class IMenuController : public GameLogic::ISharedMenuController {
public:
    virtual bool HasMenuOpen() const = 0;
    /// None while no popup is open.
    virtual std::optional<std::string> OpenMenuTag() const = 0;
    /// The hotspot whose merge goal was shown last.
    virtual GameLogic::HotspotId GetCurrentlyShownHotspotId() const = 0;
    /// The terms, until the player accepts them.
    virtual void ShowTOSv2PopupMenu() = 0;
    /// Lets nothing under the popups take a tap, ahead of a popup that the story opens a moment later, until the last
    /// popup open after it has closed.
    virtual void HoldTapsForAPopup() = 0;
    virtual void ShowRatingPopupMenu() = 0;
    virtual void ForceCloseAllPopups() = 0;

protected:
    ~IMenuController() = default;
};

/// Asks the scene's popup stack anew on every call.
class StoryMenus final : public IMenuController {
public:
    bool AnyPopupIsVisible() const override { return HasMenuOpen(); }
    bool HasMenuOpen() const override;
    std::optional<std::string> OpenMenuTag() const override;
    GameLogic::HotspotId GetCurrentlyShownHotspotId() const override;
    void ShowTOSv2PopupMenu() override;
    void HoldTapsForAPopup() override;
    void ShowRatingPopupMenu() override;
    void ForceCloseAllPopups() override;
};

} // namespace Client
