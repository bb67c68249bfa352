// Checks on an object that was edited in a form. A failure is recorded rather than thrown, so that all can be shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/nullable.h"
#include "sdk/core/text/format.h"
#include "sdk/core/time/vant_time.h"

namespace Vantor {

struct FormValidationResult {
    std::string Path;
    std::string Reason;

    std::string ToString() const;
};

struct FormValidationContext {
    std::vector<FormValidationResult> Results;
    /// The names of the members being visited, outermost first.
    std::vector<std::string> CurrentPath;

    /// Records a failure at the current path, or at `subPath` below it. Names are joined by "/".
    void Fail(std::string_view reason, std::string_view subPath = {});
};

/// Checks an object as a whole.
template <class T>
class VantFormValidator {
public:
    virtual ~VantFormValidator() = default;
    virtual void Validate(const T& object, FormValidationContext& context) const = 0;
};

/// Marks a type with the `VantFormValidator` that checks it.
template <class Validator>
struct VantFormClassValidator {
    using CustomValidatorType = Validator;
};

struct VantValidateInFuture {
    std::string_view ErrorMessage;

    void Validate(VantTime value, FormValidationContext& context) const;
};

struct VantValidateInRange {
    int32_t Min = 0;
    int32_t Max = 0;
    std::string_view ErrorMessage;

    void Validate(int32_t value, FormValidationContext& context) const;
};

struct VantValidateRequired {
    std::string_view ErrorMessage;

    void Validate(const Nullable<std::string>& text, FormValidationContext& context) const;

    /// For a localized text, given as its translations by language: each of them is required.
    template <class Translations>
    void ValidateLocalizations(const Translations& translations, FormValidationContext& context) const {
        for (const auto& [language, text] : translations) {
            if (IsMissing(text)) context.Fail(ErrorMessage, Format("{0}/{1}", "Localizations", language));
        }
    }

private:
    static bool IsMissing(const Nullable<std::string>& text) { return text.OrEmpty().empty(); }
};

} // namespace Vantor
