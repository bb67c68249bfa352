/*
 * Looks up a decoration's sprite in a table read from an art file, and fills in scene pictures
 * from it. On Awake, the component takes the id from the binder beside it and asks the shared
 * table for the sprite.
 */
#include "client/map/decorations/decoration_visuals.h"

#include "client/map/decorations/decoration_binder.h"
#include "engine/app/service.h"
#include "engine/graphics/picture.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;

DecorationVisuals::DecorationVisuals(QAnyStringView assetName)
    : _decorationToSprites(ArtFile(assetName).Names(u"decorationToSprites", u"decorationId", u"sprite")) {}

std::optional<Sprite> DecorationVisuals::DecorationVisual(GameLogic::DecorationId decorationId) const {
    // The table is keyed by text, so ids in the art file must be spelled as ToString writes them.
    const Sprite* sprite = _decorationToSprites.TryGetValue(decorationId.ToString());
    return sprite ? std::optional(*sprite) : std::nullopt;
}

const DecorationVisuals& MapDecorationVisuals() {
    return Service<DecorationVisuals>();
}

void DecorationVisualSource::Awake() {
    auto* picture = qobject_cast<Picture*>(Object());
    const DecorationBinder* binder = GetComponent<DecorationBinder>(this);
    // A source already set in the scene wins over the table.
    if (!picture || !binder || !picture->Source().isEmpty()) return;

    const std::optional<Sprite> sprite = MapDecorationVisuals().DecorationVisual(binder->DecorationId());
    if (!sprite) {
        Vantor::CLog::Warning("No picture for decoration {0} on the map", binder->DecorationId().ToString());
        return;
    }
    picture->SetSource(*sprite);
}

} // namespace Client
