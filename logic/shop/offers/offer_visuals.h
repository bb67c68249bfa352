// An offer and an offer group as their views see them: the ids of texts and art, and colours in hexadecimal.
#pragma once

#include <string>

#include "logic/vocabulary.h"

namespace GameLogic {

class IOfferVisuals {
public:
    virtual ~IOfferVisuals() = default;

    virtual Nullable<std::string> TitleLocalizationId() const = 0;
    virtual Nullable<std::string> SaleBadgeLocalizationId() const = 0;
    virtual Nullable<std::string> OfferPaneId() const = 0;
    virtual Nullable<std::string> BackgroundId() const = 0;
    virtual Nullable<std::string> TitleColorHex() const = 0;
    virtual Nullable<std::string> BackgroundColorHex() const = 0;
    virtual Nullable<std::string> BackgroundGradientHex() const = 0;
    virtual Nullable<std::string> LeftCharacterId() const = 0;
    virtual Nullable<std::string> RightCharacterId() const = 0;
};

class IOfferGroupVisuals {
public:
    virtual ~IOfferGroupVisuals() = default;

    virtual Nullable<std::string> OfferTitleId() const = 0;
    virtual Nullable<std::string> BackgroundId() const = 0;
    virtual Nullable<std::string> GroupTitleLocId() const = 0;
    virtual Nullable<std::string> ButtonId() const = 0;
    virtual Nullable<std::string> ContainerId() const = 0;
};

} // namespace GameLogic
