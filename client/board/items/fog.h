// The crate over a hidden item and the cobweb over a locked one: one pooled skeleton, whose runner takes these events.
#pragma once

#include <QStringView>
#include <string_view>

#include "logic/board/coordinate.h"

namespace Client::Fog {

inline constexpr std::string_view PoolTag = "FogItem";

inline constexpr QStringView SetHalfFogEvent = u"SetHalfFog";
inline constexpr QStringView TransitionFullFogToHalfFogEvent = u"TransitionFullFogToHalfFog";
inline constexpr QStringView TransitionToHalfFogEvent = u"TransitionToHalfFog";
inline constexpr QStringView TransitionFullFogToClearEvent = u"TransitionFullFogToClear";

/// The skin of the next crate, from a fixed sequence that all views share and that looks random.
QStringView NextSkin();
/// The skin of a crate on that cell: the same sequence laid over the board, so that a crate keeps its look every time
/// the board is built again.
QStringView SkinOf(GameLogic::Coordinate cell);

} // namespace Client::Fog
