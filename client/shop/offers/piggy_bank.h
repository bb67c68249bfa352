// The display pieces of the piggy bank: a frame for an item in it, and the HUD icon that fills and plays its effects.
#pragma once

#include "client/ui/animation/animation_runner.h"
#include "client/ui/items/item_frame.h"
#include "engine/scene/component.h"

namespace Client {

class PiggyBankItemFrame : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::ItemFrame, itemFrame)

public:
    /// Hides the frame's current view first, then shows the item.
    void SetItem(const GameLogic::ItemDefinition& itemDefinition);
    void ReleaseItem() { _itemFrame->ReleaseItem(); }
    // A piggy bank's item looks the same whether its goal is reached or not.
    void SetReached() {}
    void SetNotReached() {}
};

/// Its animations: the effects "AddToPiggyBank" and "CanNotAddToPiggyBank" on the track "Effects", "PiggyBankReady" and
/// "PiggyBankEmptied" on "PiggyBankState", "Appear" and "Disappear", and the fill "ProgressBar" on its own track.
class PiggyBankNavigationIcon : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void PlayAddEffect() { Runner().HandleManualEvent("AddToPiggyBank", "Effects"); }
    void PlayFullEffect() { Runner().HandleManualEvent("PiggyBankReady", "PiggyBankState"); }
    void PlayCanNotAddEffect() { Runner().HandleManualEvent("CanNotAddToPiggyBank", "Effects"); }
    /// Back from ready to filling, once the bank has been taken.
    void PlayEmptiedEffect() { Runner().HandleManualEvent("PiggyBankEmptied", "PiggyBankState"); }
    /// From 0 to 1.
    void SetProgress(float progress) {
        Runner().SetAnimationToRelativePosition("ProgressBar", "ProgressBar", progress);
    }
    /// Plays "Appear" or "Disappear" only when the icon changes.
    void SetOn(bool on);
    bool IsOn() const { return _visible; }

protected:
    void Awake() override;

private:
    AnimationRunner& Runner() const { return *_animationRunner; }

    Engine::Ref<AnimationRunner> _animationRunner;
    bool _visible = false;
};

} // namespace Client
