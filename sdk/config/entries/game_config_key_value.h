// A key-value structure is a config entry that is one object of settings rather than a library of items.
#pragma once

#include "sdk/config/entries/game_config_entry.h"

namespace Vantor {

class ValueRef;
class ValueView;

/// The base of every such structure.
struct GameConfigKeyValue {
    virtual ~GameConfigKeyValue() = default;

    /// Runs once the references of all entries are resolved.
    virtual void PostLoad() {}
    virtual void BuildTimeValidate() const {}

protected:
    GameConfigKeyValue() = default;
    GameConfigKeyValue(const GameConfigKeyValue&) = default;
    GameConfigKeyValue& operator=(const GameConfigKeyValue&) = default;
};

/// The entry that holds a structure of any type.
class GameConfigStructureBase : public IGameConfigEntry {
public:
    using Create = Owned<GameConfigKeyValue> (*)();

    GameConfigStructureBase(const TypeInfo& type, Create create) : _type(&type), _create(create) {}

    /// Gives the entry a default-constructed structure.
    ValueRef Reset();
    ValueRef Value();
    ValueView Value() const;
    /// A copy, whose references are resolved with `resolver` if there is one.
    GameConfigStructureBase Clone(const IGameConfigDataResolver* resolver) const;

    const TypeInfo& ContentType() const override { return *_type; }
    bool IsAssigned() const override { return _structure != nullptr; }
    void Swap(IGameConfigEntry& other) override;
    void ResolveVantRefs(const IGameConfigDataResolver& resolver) override;
    void PostLoad() override { _structure->PostLoad(); }
    void BuildTimeValidate() const override { _structure->BuildTimeValidate(); }

protected:
    Owned<GameConfigKeyValue> _structure;

private:
    const TypeInfo* _type;
    Create _create;
};

/// Reads like a pointer: `config.Globals->StartingCoins`. It can be a member while `T` is only declared.
template <class T>
class GameConfigStructure : public GameConfigStructureBase {
public:
    using StructureType = T;

    GameConfigStructure() : GameConfigStructureBase(TypeOf<T>(), [] { return Owned<GameConfigKeyValue>(new T()); }) {}

    const T& operator*() const { return static_cast<const T&>(*_structure); }
    const T* operator->() const { return &**this; }

    /// For filling the entry by hand, before the config is loaded. Makes the structure if there is none yet.
    T& Edit() {
        if (!_structure) _structure = MakeOwned<T>();
        return static_cast<T&>(*_structure);
    }
};

} // namespace Vantor
