// Any bytes are either refused with one of our own errors, or are a language that survives being written again.

#include <cstdlib>
#include <optional>

#include "sdk/core/exceptions.h"
#include "sdk/features/localization/localization_language.h"
#include "sdk/features/localization/localization_types.h"
#include "sdk/serialization/type_list.h"
#include "sdk/serialization/vant_serialization.h"

using namespace Vantor;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TypeList types;
    RegisterLocalizationTypes(types);
    VantSerialization::Initialize(types);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<LocalizationLanguage> language;
    try {
        language = LocalizationLanguage::ImportBinary({data, size});
    } catch (const Exception&) {
        return 0;
    }

    const LocalizationLanguage reread = LocalizationLanguage::ImportBinary(language->ExportCompressedBinary());
    if (reread.ExportBinary() != language->ExportBinary()) std::abort();
    return 0;
}
