/*
 * Holds the sample game's playlist data and the rules for choosing from it. Clips are kept as
 * names and read through GameSounds on demand, so building or copying a config loads no audio. The
 * choosers return pointers into the config, which stay valid only while it lives and its track
 * list is unchanged.
 */
#include "client/audio/music/music_config.h"

#include "client/audio/game_sounds.h"

namespace Client {

using GameLogic::MusicEntryType;

// The name is taken before the clip is moved from, which relies on _name being declared before
// _made.
ClipRef::ClipRef(std::shared_ptr<const Engine::AudioClip> clip)
    : _name(clip ? clip->Name() : std::string()), _made(std::move(clip)) {}

std::shared_ptr<const Engine::AudioClip> ClipRef::Get() const {
    if (_made || _name.empty()) return _made;
    // While a player still holds the clip, the same one is shared instead of being decoded again.
    if (auto held = _read.lock()) return held;

    auto clip = GameSounds::Find(_name);
    _read = clip;
    return clip;
}

// Themes lead to an interval, and intervals and in-game tracks then alternate: GrannyTheme,
// Interval, InGame, Interval and so on. None leads to itself.
std::map<MusicEntryType, MusicEntryType> MusicConfig::DefaultNextEntryMapping() {
    return {{MusicEntryType::None, MusicEntryType::None},
            {MusicEntryType::GrannyTheme, MusicEntryType::Interval},
            {MusicEntryType::BrotherTheme, MusicEntryType::Interval},
            {MusicEntryType::TobbinAndHestel, MusicEntryType::Interval},
            {MusicEntryType::NeutralOminousTheme, MusicEntryType::Interval},
            {MusicEntryType::SecretTheme, MusicEntryType::Interval},
            {MusicEntryType::Theme, MusicEntryType::Interval},
            {MusicEntryType::Themes, MusicEntryType::Interval},
            {MusicEntryType::InGame, MusicEntryType::Interval},
            {MusicEntryType::Interval, MusicEntryType::InGame}};
}

MusicConfig MusicConfig::SampleGame() {
    const auto track = [](const char* name) {
        SerializableDualClipEntry entry;
        entry.clip1 = ClipRef(name);
        // The board version's file name is derived: "ingame_01_meadow" pairs with
        // "ingame_01_meadow_board".
        entry.clip2 = ClipRef(std::string(name) + "_board");
        return entry;
    };
    MusicConfig config;
    config.inGameEntries = {track("ingame_01_meadow"), track("ingame_02_soft_v03"), track("ingame_03_brook")};
    config.grannyTheme.clip1 = ClipRef("theme_granny");
    config.neutralOminousTheme.clip1 = ClipRef("theme_neutral_ominous");
    config.tobbinAndHestel.clip1 = ClipRef("theme_tobbin_and_hestel");
    config.secretTheme.clip1 = ClipRef("theme_secret");
    config.brotherTheme.clip1 = ClipRef("theme_brother");
    return config;
}

const SerializableClipEntry* MusicConfig::GetThemeClip(MusicEntryType entryType) const {
    switch (entryType) {
        case MusicEntryType::GrannyTheme: return &grannyTheme;
        case MusicEntryType::NeutralOminousTheme: return &neutralOminousTheme;
        case MusicEntryType::TobbinAndHestel: return &tobbinAndHestel;
        case MusicEntryType::SecretTheme: return &secretTheme;
        case MusicEntryType::BrotherTheme: return &brotherTheme;
        default: return nullptr;
    }
}

const SerializableDualClipEntry* MusicConfig::GetRandomInGame(
    const std::string& excludeIdentifier, const GameLogic::PlayerModel* model, Vantor::RandomPCG& random,
    const std::map<std::string, MusicRestriction>& restriction) const {
    std::vector<const SerializableDualClipEntry*> candidates;
    for (const SerializableDualClipEntry& entry : inGameEntries) {
        // Keeps a track from following itself; if it is the only one, the result is null.
        if (entry.Id() == excludeIdentifier) continue;
        const auto held = restriction.find(entry.Id());
        // For example, after the meadow track a restriction that holds back the soft track leaves
        // only the brook track to draw.
        if (held != restriction.end() && (!model || held->second(*model))) continue;
        candidates.push_back(&entry);
    }
    if (candidates.empty()) return nullptr;
    return random.Choice(candidates);
}

} // namespace Client
