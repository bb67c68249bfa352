// What a stateful map object reads its conditions against. It has no operations: each condition asks for the kind of
// context that it understands, and holds without one.
#pragma once

namespace Client {

class IMapStatefulContext {
public:
    virtual ~IMapStatefulContext() = default;
};

} // namespace Client
