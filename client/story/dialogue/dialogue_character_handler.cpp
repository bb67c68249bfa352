/*
 * Finds a picture in two steps: the character picks a list of entries, and the expression picks a
 * place in that list. The entry found is parsed into a skeleton source and a skin, which a view
 * then puts on its own skeleton. The lists are properties filled from outside, so their order has
 * to match IndexOf.
 */
#include "client/story/dialogue/dialogue_character_handler.h"

namespace Client {

using GameLogic::DialogCharacterState;
using GameLogic::DialogCharacterType;

// Splits at the first '@' only: "portrait#Olvyn@Worried" gives the source "portrait#Olvyn" and the
// skin "Worried". An entry without '@' is all source and leaves the skin empty.
CharacterPicture CharacterPicture::Parse(const QString& entry) {
    return {entry.section(u'@', 0, 0), entry.section(u'@', 1)};
}

void CharacterPicture::ShowOn(Engine::Skeleton& skeleton) const {
    // Within one portrait a new expression changes just the skin. The source goes first because
    // the skin belongs to the skeleton it names.
    if (skeleton.Source() != Source) skeleton.SetSource(Source);
    skeleton.SetSkin(Skin);
}

int DialogueCharacterHandler::IndexOf(DialogCharacterState state) {
    switch (state) {
        // NoChange shares the place of Default, so a caller that wants to keep the current picture
        // must test for it before asking, as CompactDialogRunner does.
        case DialogCharacterState::NoChange:
        case DialogCharacterState::Default: return 0;
        case DialogCharacterState::Frustrated: return 1;
        case DialogCharacterState::Surprised: return 2;
        case DialogCharacterState::Thinking: return 3;
        case DialogCharacterState::Worried: return 4;
        case DialogCharacterState::Encouraging: return 5;
        case DialogCharacterState::Doubtful: return 6;
        case DialogCharacterState::Joyous: return 7;
        case DialogCharacterState::Charming: return 8;
        case DialogCharacterState::Relaxed: return 9;
        case DialogCharacterState::Annoyed: return 10;
        case DialogCharacterState::Discouraged: return 11;
        case DialogCharacterState::Calling: return 12;
        case DialogCharacterState::Talking: return 13;
    }
    return 0;
}

std::optional<CharacterPicture> DialogueCharacterHandler::GetCharacterImage(DialogCharacterType character,
                                                                            DialogCharacterState state) const {
    return GetSprite(state, GetSpriteList(character));
}

QStringList DialogueCharacterHandler::GetSpriteList(DialogCharacterType character) const {
    switch (character) {
        case DialogCharacterType::Grandma: return _grandMaSprites;
        case DialogCharacterType::Olvyn: return _olvynSprites;
        case DialogCharacterType::Kestin: return _kestinSprites;
        case DialogCharacterType::AntiqueDealer: return _pendrikSprites;
        case DialogCharacterType::Dog: return _dogSprites;
        case DialogCharacterType::Lioma: return _liomaSprites;
        case DialogCharacterType::Pelsa: return _pelsaSprites;
        case DialogCharacterType::Phone: return _phoneSprites;
        // An empty list makes GetSprite return nothing, since even index 0 is not below a size of
        // 0.
        default: return {};
    }
}

std::optional<CharacterPicture> DialogueCharacterHandler::GetSprite(DialogCharacterState state,
                                                                    const QStringList& list) {
    // With five entries in the list, Worried (4) still has a picture and Encouraging (5) has none.
    const int index = IndexOf(state);
    // A short list has no picture for the later expressions; the view then keeps the one it shows.
    if (index >= list.size()) return std::nullopt;

    return CharacterPicture::Parse(list[index]);
}

} // namespace Client
