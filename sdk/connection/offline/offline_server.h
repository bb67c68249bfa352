// What a client sees of an offline server, beyond its being a transport.
#pragma once

#include "sdk/core/pointers.h"

namespace Vantor {

class IClientPlayerModelJournal;
class IPlayerClientContext;

class IOfflineServer {
public:
    virtual ~IOfflineServer() = default;

    /// Answers what the client has sent since the last call.
    virtual void Update() = 0;
    /// Stores the player now, if the options ask for that. A failure is logged.
    virtual void TryPersistState() = 0;
    /// The server has no player of its own: it acts on the client's, which it holds until it has stored it for the last
    /// time.
    virtual void SetPlayerJournal(Shared<IClientPlayerModelJournal> playerJournal) = 0;
};

/// The context's journal, as a further owner of the context.
Shared<IClientPlayerModelJournal> ShareJournalOf(const Shared<IPlayerClientContext>& context);

} // namespace Vantor
