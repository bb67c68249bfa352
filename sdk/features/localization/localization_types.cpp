/*
 * Adds the language table and the localized string to the type list that the caller passes in.
 */
#include "sdk/features/localization/localization_types.h"

#include "sdk/features/localization/localization_language.h"
#include "sdk/features/localization/localized_string.h"
#include "sdk/serialization/type_list.h"

namespace Vantor {

void RegisterLocalizationTypes(TypeList& types) {
    types.Add<LocalizationLanguage, LocalizedString>();
}

} // namespace Vantor
