// A cell of a board, and the steps to its neighbours. X grows to the right and Y downwards.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>

#include "logic/vocabulary.h"
#include "sdk/core/hashing/hash_code.h"
#include "sdk/serialization/declare.h"

namespace GameLogic {

struct Offset {
    int32_t X = 0;
    int32_t Y = 0;

    static const Offset Top, Bot, Left, Right, TopRight, BotRight, BotLeft, TopLeft;

    // The order of each table decides where items land.
    static const std::array<Offset, 4> OffsetsNearHorizontalAndVertical;
    static const std::array<Offset, 8> Offsets3x3AroundClockwise;
    /// The eight neighbours, then the next ring without its corners.
    static const std::array<Offset, 20> Offsets3x3BiggerAroundClockwise;

    constexpr Offset operator+(Offset other) const { return {X + other.X, Y + other.Y}; }
    constexpr bool operator==(const Offset&) const = default;
};

inline constexpr Offset Offset::Top{0, -1};
inline constexpr Offset Offset::Bot{0, 1};
inline constexpr Offset Offset::Left{-1, 0};
inline constexpr Offset Offset::Right{1, 0};
inline constexpr Offset Offset::TopRight = Top + Right;
inline constexpr Offset Offset::BotRight = Right + Bot;
inline constexpr Offset Offset::BotLeft = Left + Bot;
inline constexpr Offset Offset::TopLeft = Left + Top;

// clang-format off
inline constexpr std::array<Offset, 4> Offset::OffsetsNearHorizontalAndVertical{Top, Right, Bot, Left};
inline constexpr std::array<Offset, 8> Offset::Offsets3x3AroundClockwise{
    Top, TopRight, Right, BotRight, Bot, BotLeft, Left, TopLeft};
inline constexpr std::array<Offset, 20> Offset::Offsets3x3BiggerAroundClockwise{{
    Top, TopRight, Right, BotRight, Bot, BotLeft, Left, TopLeft,
    {-1, -2}, {0, -2}, {1, -2}, {2, -1}, {2, 0}, {2, 1}, {1, 2}, {0, 2}, {-1, 2}, {-2, 1}, {-2, 0}, {-2, -1}}};
// clang-format on

struct Coordinate {
    int32_t X = 0;
    int32_t Y = 0;

    /// Stands for no cell at all.
    static const Coordinate Invalid;
    static const Coordinate Zero;

    constexpr bool IsInvalid() const { return X == INT32_MIN && Y == INT32_MIN; }

    constexpr Coordinate operator+(Offset offset) const { return {X + offset.X, Y + offset.Y}; }

    /// Like the three neighbourhoods below, the result may hold cells that are off the board.
    template <size_t Count>
    constexpr std::array<Coordinate, Count> MakeCoordinates(const std::array<Offset, Count>& offsets) const {
        std::array<Coordinate, Count> cells;
        for (size_t i = 0; i < Count; ++i) cells[i] = *this + offsets[i];
        return cells;
    }
    constexpr auto CrossNeighbours() const { return MakeCoordinates(Offset::OffsetsNearHorizontalAndVertical); }
    constexpr auto Clockwise3x3() const { return MakeCoordinates(Offset::Offsets3x3AroundClockwise); }
    constexpr auto ClockwiseLarger3x3() const { return MakeCoordinates(Offset::Offsets3x3BiggerAroundClockwise); }

    constexpr bool operator==(const Coordinate&) const = default;
    /// Row by row.
    constexpr std::strong_ordering operator<=>(const Coordinate& other) const {
        return Y != other.Y ? Y <=> other.Y : X <=> other.X;
    }
    constexpr int32_t CompareTo(Coordinate other) const { return (*this > other) - (*this < other); }
    constexpr int32_t GetHashCode() const { return X ^ Y; }
    std::string ToString() const;
};
VANT_DECLARE(Coordinate);

inline constexpr Coordinate Coordinate::Invalid{INT32_MIN, INT32_MIN};
inline constexpr Coordinate Coordinate::Zero{0, 0};

} // namespace GameLogic

template <>
struct std::hash<GameLogic::Coordinate> : Vantor::HashByCode {};
