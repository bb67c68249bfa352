// The pictures of the story's characters, one for each expression. A picture is a portrait skeleton and the skin
// of the expression, written "portrait#Olvyn@Worried".
#pragma once

#include <QStringList>
#include <optional>

#include "engine/scene/component.h"
#include "engine/skeleton/skeleton.h"
#include "logic/player/story/dialog_enums.h"

namespace Client {

struct CharacterPicture {
    QString Source;
    QString Skin;

    /// From "source@skin".
    static CharacterPicture Parse(const QString& entry);

    /// Puts the picture on the skeleton.
    void ShowOn(Engine::Skeleton& skeleton) const;
    bool operator==(const CharacterPicture&) const = default;
};

class DialogueCharacterHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(QStringList, olvynSprites)
    ENGINE_PROPERTY(QStringList, grandMaSprites)
    ENGINE_PROPERTY(QStringList, kestinSprites)
    ENGINE_PROPERTY(QStringList, pendrikSprites)
    ENGINE_PROPERTY(QStringList, dogSprites)
    ENGINE_PROPERTY(QStringList, liomaSprites)
    ENGINE_PROPERTY(QStringList, pelsaSprites)
    ENGINE_PROPERTY(QStringList, phoneSprites)

public:
    /// The place of each expression in a list. The first five do not follow the enumeration.
    static int IndexOf(GameLogic::DialogCharacterState state);

    /// None for a character without pictures, and for an expression beyond its list.
    std::optional<CharacterPicture> GetCharacterImage(GameLogic::DialogCharacterType character,
                                                      GameLogic::DialogCharacterState state) const;
    QStringList GetSpriteList(GameLogic::DialogCharacterType character) const;
    static std::optional<CharacterPicture> GetSprite(GameLogic::DialogCharacterState state, const QStringList& list);
};

} // namespace Client
