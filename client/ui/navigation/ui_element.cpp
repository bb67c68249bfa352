/*
 * Shows and hides a tree of interface elements according to whether each one is available. Showing
 * runs from the top down, the children starting once their parent has appeared. Hiding starts with
 * the children, but its completion callback follows the element's own transition alone.
 */
#include "client/ui/navigation/ui_element.h"

#include "client/app/helpers/callback_waiter.h"
#include "client/app/session/vantor_client.h"
#include "logic/player/progress/progress_state.h"

namespace Client {

using namespace Engine;

void UiElement::Initialize(const IUiContext& context) {
    // The check must have its context before `IsAvailable` asks it.
    if (auto* check = GetComponent<IAvailabilityCheck>(this)) check->Initialize(context);
    if (!IsAvailable()) Disable();
    for (UiElement* child : Children()) child->Initialize(context);
}

void UiElement::TryEnable(Callback onCompletion) {
    // The callback is handed on to the hiding, so an unavailable child does not drop the one its
    // parent registered for it.
    if (!IsAvailable()) return Disable(std::move(onCompletion));

    OwnTransition().Appear([self = Ref(this), onCompletion = std::move(onCompletion)] {
        // If the element is gone by then, neither its children nor `onCompletion` run.
        if (self) self->EnableChildren(onCompletion);
    });
}

void UiElement::EnableChildren(Callback onCompletion) {
    CallbackWaiter waiter(std::move(onCompletion));
    for (UiElement* child : Children()) child->TryEnable(waiter.Register());
    waiter.Wait();
}

void UiElement::Disable(Callback onCompletion) {
    for (UiElement* child : Children()) child->Disable();
    OwnTransition().Disappear(std::move(onCompletion));
}

bool UiElement::IsAvailable() const {
    const auto* check = GetComponent<IAvailabilityCheck>(Object());
    return !check || check->IsAvailable();
}

// Looked up at each use, because an element that begins hidden is asked to show before it has woken.
ITransition& UiElement::OwnTransition() {
    if (auto* transition = GetComponent<ITransition>(this)) return *transition;
    if (!_defaultTransition) _defaultTransition.emplace(this);
    return *_defaultTransition;
}

std::vector<UiElement*> UiElement::Children() const {
    std::vector<UiElement*> elements;
    for (QQuickItem* child : ChildrenOf(Object())) {
        // Looks at direct children only: an element beneath a plain item is not reached.
        if (auto* element = GetComponent<UiElement>(child)) elements.push_back(element);
    }
    return elements;
}

bool EventCalendarCheck::IsAvailable() const {
    const auto player = VantorClient::PlayerModel();
    // Without a player the calendar counts as unavailable.
    return player && GameLogic::ProgressState::UnfoldEventCalendarView(*player);
}

} // namespace Client
