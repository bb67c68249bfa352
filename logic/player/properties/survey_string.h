// Names a survey in a segment's condition. Despite its name it holds a number.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

struct SurveyString {
    int32_t Id = 0;

    bool operator==(const SurveyString&) const = default;
    std::string ToString() const { return std::to_string(Id); }
};
VANT_DECLARE(SurveyString);

} // namespace GameLogic
