// The serializable types of this folder.
#pragma once

namespace Vantor {

class TypeList;

void RegisterSdkAnalyticsTypes(TypeList& types);

} // namespace Vantor
