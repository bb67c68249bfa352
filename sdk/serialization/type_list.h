// The types that a program registers. Each folder has one function that adds its own to the list.
#pragma once

#include <vector>

#include "sdk/serialization/declare.h"

namespace Vantor {

/// Bases and the types of members come along by themselves, so it is derived types and top-level types that count.
/// Adding a type twice does no harm.
class TypeList {
public:
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }
    void Add(const TypeInfo& type);

    const std::vector<const TypeInfo*>& Types() const { return _types; }

private:
    std::vector<const TypeInfo*> _types;
};

/// An attribute of a type that belongs to one side alone, and so must stay out of the shared protocol.
struct InternalToOneSide {};

} // namespace Vantor
