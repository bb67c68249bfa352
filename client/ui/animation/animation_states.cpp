/*
 * Parses states files from JSON and answers which state or transition fits. Loading by asset name
 * goes through the text loader to the JSON parser, with a cache at each of the first two steps if
 * the caller asks for it. Cached files are shared between callers, so they are handed out as const
 * and hold nothing about what is being played.
 */
#include "client/ui/animation/animation_states.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <map>

#include "engine/app/service.h"
#include "engine/assets/assets.h"
#include "sdk/core/logging/clog.h"

namespace Client {
namespace {

// Keyed by text, two assets with the same content share one parsed file; keyed by name, a known
// asset need not be loaded again.
struct ParsedFiles {
    std::map<std::string, std::shared_ptr<const AnimationParent>> ByText;
    std::map<QString, std::shared_ptr<const AnimationParent>> ByAssetName;
};

// Absent fields read as empty strings or false and absent lists as empty, so a state without
// "repeat" plays once. The values are given by position and must keep the order of the struct's
// members.
AnimationTrack ReadTrack(const QJsonValue& json) {
    AnimationTrack track{.TrackName = json[u"trackName"].toString()};
    for (const QJsonValue& state : json[u"states"].toArray()) {
        track.States.push_back({state[u"name"].toString(), state[u"isDefault"].toBool(), state[u"repeat"].toBool(),
                                state[u"noAnimation"].toBool()});
    }
    for (const QJsonValue& transition : json[u"transitions"].toArray()) {
        track.Transitions.push_back(
            {transition[u"from"].toString(), transition[u"to"].toString(), transition[u"onEvent"].toString()});
    }
    return track;
}

} // namespace

// Exact and AnyState are kept apart so that FindSuitableTransition can prefer a transition written
// for the current state.
AnimationTransition::Match AnimationTransition::DoesMatch(const QString& currentState, QAnyStringView event) const {
    if (OnEvent != event) return Match::None;
    if (From == currentState) return Match::Exact;
    return From == MatchAll ? Match::AnyState : Match::None;
}

// The first state marked as default wins. The pointer leads into States, so it is good only while
// the track lives unchanged.
const AnimationState* AnimationTrack::FindDefaultState() const {
    const auto found = std::ranges::find_if(States, &AnimationState::IsDefault);
    return found == States.end() ? nullptr : &*found;
}

const AnimationState* AnimationTrack::FindState(const QString& name) const {
    const auto found = std::ranges::find(States, name, &AnimationState::Name);
    return found == States.end() ? nullptr : &*found;
}

// An exact match ends the search at once, wherever it stands; a match from any state is held back
// until the end. If "tap" leads from any state to hit and from idle to flinch, idle goes to flinch
// and run goes to hit. Among several exact matches the first wins, among several from any state
// the last.
const AnimationTransition* AnimationTrack::FindSuitableTransition(const QString& currentState,
                                                                  QAnyStringView event) const {
    const AnimationTransition* fromAnyState = nullptr;
    for (const AnimationTransition& transition : Transitions) {
        const AnimationTransition::Match match = transition.DoesMatch(currentState, event);
        if (match == AnimationTransition::Match::Exact) return &transition;
        if (match == AnimationTransition::Match::AnyState) fromAnyState = &transition;
    }
    return fromAnyState;
}

const AnimationTrack* AnimationParent::FindTrackWithName(QAnyStringView name) const {
    const int number = FindTrackNumberWithName(name);
    return number < 0 ? nullptr : &Tracks[number];
}

int AnimationParent::FindTrackNumberWithName(QAnyStringView name) const {
    const auto found =
        std::ranges::find_if(Tracks, [&](const AnimationTrack& track) { return track.TrackName == name; });
    return found == Tracks.end() ? -1 : static_cast<int>(found - Tracks.begin());
}

// The flag is true only if exactly one track has the state. If "body" and "face" both have it, the
// first hit gives true with "body" and the second replaces it with false and "face".
AnimationParent::StateHome AnimationParent::FindStateFromTracks(const QString& stateName) const {
    StateHome home;
    int count = 0;
    for (const AnimationTrack& track : Tracks) {
        if (track.ContainsState(stateName)) home = {++count == 1, track.TrackName};
    }
    return home;
}

// Null means that the text is not a JSON object. An object without "tracks" is a valid file with
// no tracks.
std::shared_ptr<const AnimationParent> AnimationLoader::LoadFromJson(const std::string& text) {
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    if (!json.isObject()) return nullptr;

    auto file = std::make_shared<AnimationParent>();
    for (const QJsonValue& track : json[u"tracks"].toArray()) file->Tracks.push_back(ReadTrack(track));
    return file;
}

std::shared_ptr<const AnimationParent> AnimationLoader::LoadFromTextAsset(const QString& fileName,
                                                                          const std::string& text, bool storeToCache) {
    if (!storeToCache) return LoadFromJson(text);

    // A failed parse stays in the cache as null, so the same bad text is parsed and reported only
    // once.
    const auto [entry, isNew] = Engine::Service<ParsedFiles>().ByText.try_emplace(text);
    if (isNew) {
        entry->second = LoadFromJson(text);
        // The text itself may be long, and says nothing of where the file is.
        if (!entry->second) Vantor::CLog::Error("Could not load file {0}", fileName.toStdString());
    }
    return entry->second;
}

std::shared_ptr<const AnimationParent> AnimationLoader::LoadFromResources(const QString& assetName, bool storeToCache) {
    const auto load = [&] {
        return LoadFromTextAsset(assetName, Engine::Assets::Load<Engine::TextAsset>(assetName)->Text, storeToCache);
    };
    if (!storeToCache) return load();

    // The reference stays valid during the load, since std::map does not move its entries. A null
    // entry counts as not loaded, so a failed asset is fetched again on the next request.
    auto& file = Engine::Service<ParsedFiles>().ByAssetName[assetName];
    if (!file) file = load();
    return file;
}

} // namespace Client
