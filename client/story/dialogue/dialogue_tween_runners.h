// The movements of the two dialogue views. Each turns the name of a layout event into tweens of the characters, their
// name plates and the speech box; neither keeps any state of its own.
#pragma once

#include "client/app/screen/click_blocker.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"

namespace Client {

/// The full view's. Positions are anchored: the left side from the bottom left, the right side from the bottom right.
class DialogueTweenRunner : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// While set, every event is ignored.
    ENGINE_PROPERTY(bool, disabled, true)
    ENGINE_REFERENCE(Engine::Graphic, bottomBoxSprite)
    ENGINE_REFERENCE(QQuickItem, skipButtonTransform)
    ENGINE_REFERENCE(QQuickItem, continueButtonTransform)
    ENGINE_REFERENCE(Engine::Label, speechBubbleText)
    ENGINE_REFERENCE(Engine::Graphic, nextArrowSprite)
    ENGINE_REFERENCE(QQuickItem, leftCharacterObj)
    ENGINE_REFERENCE(QQuickItem, leftNamePlateObject)
    ENGINE_REFERENCE(QQuickItem, rightCharacterObj)
    ENGINE_REFERENCE(QQuickItem, rightNamePlateObject)
    /// The text box, whose tap moves the dialogue on.
    ENGINE_REFERENCE(Client::ClickBlocker, bottomBox)
    ENGINE_PROPERTY(float, scaleDuration, 0.2f)
    ENGINE_PROPERTY(float, fadeDuration, 0.2f)
    ENGINE_PROPERTY(float, characterMoveDuration, 0.3f)
    ENGINE_PROPERTY(float, characterNormalScale, 1.0f)
    ENGINE_PROPERTY(float, characterHighlightScale, 1.25f)
    ENGINE_PROPERTY(float, characterYPos, 260)
    ENGINE_PROPERTY(float, namePlateYPos, 160)

public:
    static constexpr float CharacterInX = 230;
    static constexpr float LeftCharacterOutX = -432;

    void HandleManualEvent(const QString& eventName, const QString& trackName);
    /// The text box's tap.
    Q_INVOKABLE void NextStep();

protected:
    void Start() override;

private:
    void LeftAppear(bool in);
    void RightAppear(bool in);
    void AppearSpeaking(QQuickItem* character, QQuickItem* namePlate, float x);
    void Speaking(QQuickItem* character, QQuickItem* namePlate, QQuickItem* otherNamePlate, bool speaking);
    void Bubble(bool visible);
};

/// The banner view's: the banner and its one character grow in together.
class CompactDialogTweenRunner : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Graphic, bottomBoxSprite)
    ENGINE_REFERENCE(Engine::Graphic, closeButtonSprite)
    ENGINE_REFERENCE(Engine::Label, speechBubbleText)
    ENGINE_REFERENCE(QQuickItem, leftCharacterObj)
    ENGINE_REFERENCE(Engine::Graphic, leftCharacterImage)
    ENGINE_PROPERTY(float, scaleDuration, 0.35f)
    ENGINE_PROPERTY(float, fadeDuration, 0.2f)
    ENGINE_PROPERTY(float, characterMoveDuration, 0.3f)

public:
    static constexpr float CharacterOutX = -450;

    void HandleManualEvent(const QString& eventName, const QString& trackName);

protected:
    void Awake() override;

private:
    void Bubble(bool visible);
    void LeftAppear(bool in);
};

} // namespace Client
