/*
 * Sorts the screen's aspect into a known class and looks up in one table how far the tutorial hand
 * and the bottom buttons shift. The buttons read the table once, in Start, so they keep that
 * layout afterwards. TabletUIScaler does not use the table: it compares the aspect with a
 * threshold of its own, and does so again whenever the screen changes.
 */
#include "client/app/screen/aspect_adjustments.h"

#include <cmath>

#include "engine/app/screen.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using enum KnownAspects;
using Vantor::CLog;

namespace {

// These ratios are width over height, so 20:9 is 9 / 20 = 0.45 and 16:10 is 10 / 16 = 0.625.
constexpr float AspectRatio20To9 = 0.45f;
constexpr float AspectRatioIphoneX = 0.461f;
constexpr float AspectRatioIphoneMax = 0.462f;
constexpr float AspectRatioIphone8 = 0.562f;
constexpr float AspectRatio16To10 = 0.625f;
constexpr float AspectRatioIpadMini = 0.75f;
constexpr float ComparisonTolerance = 0.0001f;
// Lies between the iPhone 8 and the 16:10 ratios, so a 16:10 screen already counts as a tablet.
constexpr float TabletAspectRatioThreshold = 0.62f;
constexpr std::string_view LogTag = "ASPECT";

struct Adjustment {
    KnownAspects Aspect;
    std::string_view LogLine;
    float HandOffset;
    // How far the buttons go down; none leaves them where they are.
    std::optional<float> GarageButtonDrop;
    std::optional<float> OtherButtonsDrop;
};

// AspectUnknown has no row, so its lookup gives null and nothing is shifted. A drop of 0 still
// places the buttons at their designed position, whereas nullopt does not touch them.
constexpr Adjustment Adjustments[] = {
    {AspectIPad, "[ASPECT] iPad ratio - no change.", 0, std::nullopt, std::nullopt},
    {Aspect16x10, "[ASPECT] assuming 16:10 ratio", 100, std::nullopt, 165},
    {AspectIPhone8, "[ASPECT] assuming iPhone 8 ratio", 140, 125, 180},
    {AspectIPhoneMax, "[ASPECT] assuming iPhone Max ratio", 190, 75, 75},
    {AspectIPhoneX, "[ASPECT] assuming iPhoneX ratio", 190, 75, 75},
    {Aspect20x9, "[ASPECT] assuming 20:9 ratio", 265, 0, 0},
};

const Adjustment* TryGetAdjustment() {
    const auto* found = std::ranges::find(Adjustments, AspectRatioTweaker::CameraAspect(), &Adjustment::Aspect);
    return found == std::end(Adjustments) ? nullptr : found;
}

} // namespace

KnownAspects AspectRatioTweaker::Classify(float aspect) {
    if (std::abs(aspect - AspectRatioIpadMini) < ComparisonTolerance) return AspectIPad;
    if (aspect >= AspectRatioIpadMini) return AspectUnknown;
    if (aspect >= AspectRatio16To10) return Aspect16x10;
    if (aspect >= AspectRatioIphone8) return AspectIPhone8;
    if (aspect >= AspectRatioIphoneMax) return AspectIPhoneMax;
    if (aspect >= AspectRatioIphoneX) return AspectIPhoneX;
    if (std::abs(aspect - AspectRatio20To9) < ComparisonTolerance) return Aspect20x9;
    return AspectUnknown;
}

KnownAspects AspectRatioTweaker::CameraAspect() {
    return Classify(Screen::Aspect());
}

float AspectRatioTweaker::AdjustedY() {
    const Adjustment* adjustment = TryGetAdjustment();
    if (!adjustment) return 0;

    CLog::Log("[AspectRatioTweaker] Adjusting Y position for [aspect={0}]", adjustment->Aspect);
    return adjustment->HandOffset;
}

void BottomButtonsCanvasScaler::Start() {
    CLog::Log("[{0}] Changing bottom buttons layout based on aspect [ratio={1}]", LogTag, Screen::Aspect());
    const Adjustment* adjustment = TryGetAdjustment();
    if (!adjustment) return;

    CLog::Log(adjustment->LogLine);
    const std::optional<float> drop = _isGarageButton ? adjustment->GarageButtonDrop : adjustment->OtherButtonsDrop;
    // Counted from the designed values and not from the current position, so repeating it would
    // not add up. With a valueY of 200 on an iPhone 8 screen, a garage button lands at 200 - 125 =
    // 75.
    if (drop) SetAnchoredPosition(_rect, {_valueX, _valueY - *drop});
}

void TabletUIScaler::Start() {
    MatchScreen();
    // A window can change its shape, and a narrow one that kept the design height would cut the views off.
    _screenChanged = Screen::Changed().Subscribe(this, &TabletUIScaler::MatchScreen);
}

void TabletUIScaler::MatchScreen() {
    const bool isTablet = Screen::Aspect() > TabletAspectRatioThreshold;
    // An empty _isTablet equals neither true nor false, so the first call sets the match in any
    // case. Later calls go on only when the aspect has crossed the threshold.
    if (std::exchange(_isTablet, isTablet) == isTablet) return;

    CLog::Log(isTablet ? "[ASPECT] Scaling matching height" : "[ASPECT] Scaling matching width");
    Screen::SetMatch(isTablet ? Screen::Match::Height : Screen::Match::Width);
}

} // namespace Client
