// A set of sounds that play on one channel, into one group of a mixer. The scene lists the tags; each tag's clip is
// the game's sound of that name, read when it plays unless the store of decoded sounds still has it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "client/ui/sound/audio_tags.h"
#include "engine/audio/audio_channel.h"
#include "engine/scene/component.h"

namespace Client {

struct AudioCollectionEntry {
    AudioTags audioTag{};
    /// Null when the game has no sound of that name. The clip is not held here: the store of decoded sounds keeps
    /// those played lately, and reads one again that it has let go.
    std::shared_ptr<const Engine::AudioClip> audioClip() const;

private:
    mutable std::weak_ptr<const Engine::AudioClip> _clip;
    mutable bool _missing = false;
};

class AudioCollection : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(QStringList, tags)
    ENGINE_STRING(mixer)
    ENGINE_STRING(group)

public:
    /// In the order of `tags`; a name that is no tag is logged and left out.
    const std::vector<AudioCollectionEntry>& Collection() const;
    /// The channel on this collection's object, routed to its group; without a group when there is no such mixer.
    Engine::AudioChannel& Channel();
    /// Null, and an error logged, for a tag that the collection lacks or whose sound is missing.
    std::shared_ptr<const Engine::AudioClip> GetClip(AudioTags audioTag) const;

protected:
    void Start() override;

private:
    mutable std::optional<std::vector<AudioCollectionEntry>> _collection;
    std::map<AudioTags, const AudioCollectionEntry*> _clips;
    Engine::AudioChannel _channel;
    bool _routed = false;
};

} // namespace Client
