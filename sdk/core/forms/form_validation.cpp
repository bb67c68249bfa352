#include "sdk/core/forms/form_validation.h"

namespace Vantor {

std::string FormValidationResult::ToString() const {
    return "ValidationFailure at Path: " + Path + ", Reason: " + Reason;
}

void FormValidationContext::Fail(std::string_view reason, std::string_view subPath) {
    std::vector<std::string> path = CurrentPath;
    if (!subPath.empty()) path.emplace_back(subPath);
    Results.push_back({Join("/", path), std::string(reason)});
}

void VantValidateInFuture::Validate(VantTime value, FormValidationContext& context) const {
    if (value < VantTime::Now()) context.Fail(ErrorMessage);
}

void VantValidateInRange::Validate(int32_t value, FormValidationContext& context) const {
    if (value < Min || value > Max) context.Fail(ErrorMessage);
}

void VantValidateRequired::Validate(const Nullable<std::string>& text, FormValidationContext& context) const {
    if (IsMissing(text)) context.Fail(ErrorMessage);
}

} // namespace Vantor
