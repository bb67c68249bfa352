// The serializable types of offers.
#pragma once

namespace Vantor {

class TypeList;

void RegisterOfferTypes(TypeList& types);

} // namespace Vantor
