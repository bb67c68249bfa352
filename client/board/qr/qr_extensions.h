// The codes that tests read from the screen, and how they are put over an object and taken off again.
#pragma once

#include <QVector2D>
#include <memory>
#include <span>
#include <string>

#include "client/board/qr/item_interaction_state.h"
#include "client/board/qr/qr_code_image.h"
#include "engine/scene/component.h"
#include "logic/board/item_type.h"
#include "logic/board/items/item_visibility.h"

namespace Client::QrExtensions {

/// The first overlay of that class on the target or its active descendants that is not on its way out.
template <std::derived_from<Engine::Component> TOverlay>
TOverlay* FindOn(QQuickItem* target) {
    for (TOverlay* overlay : Engine::GetComponentsInChildren<TOverlay>(target)) {
        if (!Engine::IsBeingDestroyed(overlay)) return overlay;
    }
    return nullptr;
}

/// "Bottle_01-2-0-0": the item's type by name (a number when it has none), then the numbers of its visibility and
/// interaction state, and 1 when it is in a bubble.
std::string ItemCodeText(GameLogic::ItemType itemType, GameLogic::ItemVisibility visibility,
                         ItemInteractionState interactionState, bool inBubble);
/// "Coords-(12.5,1800),(1067.5,420)": each point's x and y with up to seven significant digits.
std::string CoordinateCodeText(std::span<const QVector2D> points);

std::shared_ptr<const QImage> GenerateQrCode(GameLogic::ItemType itemType, GameLogic::ItemVisibility visibility,
                                             ItemInteractionState interactionState, bool inBubble, int resolution);
std::shared_ptr<const QImage> GenerateQrCode(std::span<const QVector2D> points, int resolution);

/// The overlay of that class on the target or its active descendants; else a new one, in an object of that name and
/// size over the middle of the target, drawn over the target's other children.
template <std::derived_from<Engine::Component> TOverlay>
TOverlay* AddTo(QQuickItem* target, QAnyStringView name, QSizeF size) {
    if (auto* existing = FindOn<TOverlay>(target)) return existing;

    auto* object = new QrCodeImage(target);
    Engine::SetName(object, name);
    object->setSize(size);
    Engine::SetLocalPosition(object, {0, 0});
    Engine::SetLocalScale(object, 1.0f);
    Engine::SetLocalRotation(object, 0);
    Engine::SetAsLastSibling(object);
    return Engine::AddComponent<TOverlay>(object);
}

/// Destroys the object of the first overlay of that class on the target or its active descendants, if there is one.
template <std::derived_from<Engine::Component> TOverlay>
void RemoveFrom(QQuickItem* target) {
    if (auto* existing = FindOn<TOverlay>(target)) Engine::DestroyObject(existing);
}

} // namespace Client::QrExtensions
