// A states file: for each skeleton track, the states that it can be in and the events that lead from one to another.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace Client {

struct AnimationState {
    QString Name;
    bool IsDefault = false;
    bool Repeat = false;
    bool NoAnimation = false;
};

struct AnimationTransition {
    enum class Match { None = -1, Exact = 1, AnyState = 2 };

    static constexpr QStringView MatchAll = u"*";

    QString From;
    QString To;
    QString OnEvent;

    Match DoesMatch(const QString& currentState, QAnyStringView event) const;
};

struct AnimationTrack {
    QString TrackName;
    std::vector<AnimationState> States;
    std::vector<AnimationTransition> Transitions;

    const AnimationState* FindDefaultState() const;
    const AnimationState* FindState(const QString& name) const;
    bool ContainsState(const QString& name) const { return FindState(name); }
    /// The first transition from that very state, or else the last one from any state.
    const AnimationTransition* FindSuitableTransition(const QString& currentState, QAnyStringView event) const;
};

struct AnimationParent {
    struct StateHome {
        bool Unique = false;
        QString TrackName; // the last track that has the state
    };

    static constexpr QStringView DefaultTrackName = u"Default";

    /// A track's position is the skeleton track that it plays on.
    std::vector<AnimationTrack> Tracks;

    const AnimationTrack* FindTrackWithName(QAnyStringView name) const;
    const AnimationTrack* GetDefaultTrack() const { return FindTrackWithName(DefaultTrackName); }
    /// -1 when there is none.
    int FindTrackNumberWithName(QAnyStringView name) const;
    StateHome FindStateFromTracks(const QString& stateName) const;
};

/// All of these give null for a text that is no JSON object.
namespace AnimationLoader {

std::shared_ptr<const AnimationParent> LoadFromJson(const std::string& text);
/// Cached by the text itself, so that equal files share one parsed copy; a failure is logged then, under the file's
/// name.
std::shared_ptr<const AnimationParent> LoadFromTextAsset(const QString& fileName, const std::string& text,
                                                         bool storeToCache);
std::shared_ptr<const AnimationParent> LoadFromResources(const QString& assetName, bool storeToCache);

} // namespace AnimationLoader
} // namespace Client
