// The serializable types of the session protocol, together with those of the model, which include the player's
// messages.
#pragma once

namespace Vantor {

class TypeList;

void RegisterMessageTypes(TypeList& types);

} // namespace Vantor
