/*
 * Gives buttons their listeners and texts, and turns a pointer click on a label into a signal.
 */
#include "client/ui/buttons/label_buttons.h"

#include "engine/frame/guard.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;

void InfoButton::Initialize(const GameLogic::PlayerReward* reward) {
    // The cast gives null both for a null reward and for one of another kind, so one test covers
    // both.
    SetActive(this, dynamic_cast<const GameLogic::RewardItem*>(reward) != nullptr);
}

void LabeledButton::Set(std::function<void()> onClick, QAnyStringView textId) {
    if (_button) connect(_button, &Button::clicked, this, [onClick = std::move(onClick)] { Guarded(onClick); });
    if (_label) _label->SetTextKey(textId);
}

void TextAsButton::OnPointerClick(const PointerEvent&) {
    Vantor::CLog::Log("{0} Game Object Clicked!", NameOf(this));
    Q_EMIT clicked();
}

} // namespace Client
