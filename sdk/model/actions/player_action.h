// The bases of actions on a player. An action derives from the core that matches who issues it, implements `Execute`,
// and has a table with its type code and its members, numbered from 1. docs/model.md has an example.
#pragma once

#include <cstdint>

#include "sdk/model/actions/model_action.h"

namespace Vantor {

class IPlayerModelBase;

/// Executed first by the client and replayed by the server, unless a derived class says otherwise.
class PlayerActionBase : public ModelAction {
public:
    /// The running number that the client's context gives the action when it executes it.
    int32_t Id = 0;
};
VANT_DECLARE(PlayerActionBase);

/// Issued by the server, and executed on both sides at the position where the client stages it.
class PlayerSynchronizedServerActionBase : public PlayerActionBase {};
VANT_DECLARE(PlayerSynchronizedServerActionBase);

/// Executed by the server at once and by the client later, so it may change only members outside the checksum.
class PlayerUnsynchronizedServerActionBase : public PlayerActionBase {};
VANT_DECLARE(PlayerUnsynchronizedServerActionBase);

/// Concludes, on the player's side, a transaction with another entity.
class PlayerTransactionFinalizingActionBase : public PlayerSynchronizedServerActionBase {};
VANT_DECLARE(PlayerTransactionFinalizingActionBase);

/// Hands the model to `Execute` as the type that the action is written for. Where `TModel` is only declared, say
/// `extern template class TypedPlayerAction<…>` and instantiate it in one source file.
template <class TBase, class TModel>
class TypedPlayerAction : public TBase {
public:
    VantActionResult InvokeExecute(IModel& model, bool commit) const final;
    virtual VantActionResult Execute(TModel& player, bool commit) const = 0;
};

template <class TBase, class TModel>
VantActionResult TypedPlayerAction<TBase, TModel>::InvokeExecute(IModel& model, bool commit) const {
    return Execute(Cast<TModel>(model), commit);
}

template <class TModel>
using PlayerActionCore = TypedPlayerAction<PlayerActionBase, TModel>;
template <class TModel>
using PlayerSynchronizedServerActionCore = TypedPlayerAction<PlayerSynchronizedServerActionBase, TModel>;
template <class TModel>
using PlayerUnsynchronizedServerActionCore = TypedPlayerAction<PlayerUnsynchronizedServerActionBase, TModel>;
template <class TModel>
using PlayerTransactionFinalizingActionCore = TypedPlayerAction<PlayerTransactionFinalizingActionBase, TModel>;

// The cores of the SDK's own actions, which run on any game's player.
extern template class TypedPlayerAction<PlayerActionBase, IPlayerModelBase>;
extern template class TypedPlayerAction<PlayerSynchronizedServerActionBase, IPlayerModelBase>;
extern template class TypedPlayerAction<PlayerUnsynchronizedServerActionBase, IPlayerModelBase>;
VANT_DECLARE(PlayerActionCore<IPlayerModelBase>);
VANT_DECLARE(PlayerSynchronizedServerActionCore<IPlayerModelBase>);
VANT_DECLARE(PlayerUnsynchronizedServerActionCore<IPlayerModelBase>);

} // namespace Vantor
