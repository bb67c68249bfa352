// Names a merge board: the garage, one of the story events, or the board of a timed event.
#pragma once

#include <array>

#include "logic/vocabulary.h"

namespace GameLogic {

struct MergeBoardId : StringId<MergeBoardId> {
    VANT_STRING_ID_BODY(MergeBoardId);

    static const MergeBoardId None;
    static const MergeBoardId Garage;
    static const MergeBoardId LegacyEventOrrith;
    static const MergeBoardId LegacyEventQuessaVintha;
    static const MergeBoardId LegacyEventCassimer;
    static const MergeBoardId Test;
    static const std::array<MergeBoardId, 3> LegacyStoryEvents;

    bool IsLegacyEvent() const {
        return *this == LegacyEventOrrith || *this == LegacyEventQuessaVintha || *this == LegacyEventCassimer;
    }
};

inline const MergeBoardId MergeBoardId::None = FromString("None");
inline const MergeBoardId MergeBoardId::Garage = FromString("Garage");
inline const MergeBoardId MergeBoardId::LegacyEventOrrith = FromString("OrrithEvent");
inline const MergeBoardId MergeBoardId::LegacyEventQuessaVintha = FromString("QuessaVinthaEvent");
inline const MergeBoardId MergeBoardId::LegacyEventCassimer = FromString("TinCanEvent");
inline const MergeBoardId MergeBoardId::Test = FromString("Test");
inline const std::array<MergeBoardId, 3> MergeBoardId::LegacyStoryEvents = {LegacyEventOrrith, LegacyEventQuessaVintha,
                                                                            LegacyEventCassimer};

/// Names the generator of a timed board's starting layout.
VANT_STRING_ID(MergeBoardGeneratorId);

} // namespace GameLogic
