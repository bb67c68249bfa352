// The pictures that decorations show where they stand on the estate, by decoration id, from the art file
// `decoration_visuals.json`. A decoration's object in a slot that is given no picture of its own takes its picture
// from here, so that a new decoration needs one line of art and no change of the scene.
#pragma once

#include <optional>
#include <string>

#include "client/ui/art/art_file.h"
#include "client/ui/art/sprite.h"
#include "engine/scene/component.h"
#include "logic/player/decorations/decoration_id.h"

namespace Client {

class DecorationVisuals {
public:
    /// A repeated or empty id throws.
    explicit DecorationVisuals(QAnyStringView assetName = "decoration_visuals");

    std::optional<Sprite> DecorationVisual(GameLogic::DecorationId decorationId) const;

private:
    ArtTable<Sprite> _decorationToSprites;
};

/// Loaded when first asked for.
const DecorationVisuals& MapDecorationVisuals();

/// Gives the picture that it stands on the sprite of its binder's decoration, unless the scene gave it one.
class DecorationVisualSource : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
};

} // namespace Client
