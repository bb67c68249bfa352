// A placement decides where a new or displaced item goes: it lists the empty cells around a centre in a fixed order.
// The server relies on these orders.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "logic/board/board_query.h"

namespace GameLogic {

class PlacementSequence;

/// The type codes of the placements.
namespace Placements {

inline constexpr int32_t Clockwise3x3 = 1;
inline constexpr int32_t Larger3x3 = 2;
inline constexpr int32_t Spiral = 3;
inline constexpr int32_t AllPossible = 4;
inline constexpr int32_t Cross = 5;

} // namespace Placements

class IPlacement {
public:
    virtual ~IPlacement() = default;

    PlacementSequence ProducePlacements(Coordinate centre, const IBoardQuery& board) const;
    Nullable<Coordinate> TryGetEmptySpot(Coordinate centre, const IBoardQuery& board) const;
    bool HasSpace(Coordinate centre, const IBoardQuery& board) const;

    /// The pattern itself, with its occupied cells and those off the board.
    virtual int32_t PatternLength(BoardSize size) const = 0;
    virtual Coordinate PatternCell(int32_t index, Coordinate centre, BoardSize size) const = 0;
};
VANT_DECLARE(IPlacement);

/// The empty cells of a pattern. A cell is tested when the walk reaches it, and walking allocates nothing.
class PlacementSequence {
public:
    class Iterator {
    public:
        using value_type = Coordinate;
        using difference_type = ptrdiff_t;

        explicit Iterator(PlacementSequence& sequence) : _sequence(&sequence) {}

        Coordinate operator*() const { return *_sequence->Peek(); }
        Iterator& operator++() {
            _sequence->Next();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !_sequence->Peek(); }

    private:
        PlacementSequence* _sequence;
    };

    PlacementSequence(const IPlacement& placement, Coordinate centre, const IBoardQuery& board)
        : _placement(&placement), _board(&board), _centre(centre) {}

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() { return {}; }

    Nullable<Coordinate> Next();
    /// Fewer when the pattern runs out.
    std::vector<Coordinate> Take(int32_t count);

private:
    const Nullable<Coordinate>& Peek();

    const IPlacement* _placement;
    const IBoardQuery* _board;
    Coordinate _centre;
    int32_t _nextIndex = 0;
    Nullable<Coordinate> _found;
};

/// A pattern that is a table of steps from the centre.
template <const auto& Offsets>
class OffsetPlacement : public IPlacement {
public:
    int32_t PatternLength(BoardSize) const override { return static_cast<int32_t>(Offsets.size()); }
    Coordinate PatternCell(int32_t index, Coordinate centre, BoardSize) const override {
        return centre + Offsets.at(index);
    }
};

class CrossShapePlacement final : public OffsetPlacement<Offset::OffsetsNearHorizontalAndVertical> {};
VANT_DECLARE(CrossShapePlacement);

class Clockwise3x3Placement final : public OffsetPlacement<Offset::Offsets3x3AroundClockwise> {};
VANT_DECLARE(Clockwise3x3Placement);

class ClockwiseLarger3x3Placement final : public OffsetPlacement<Offset::Offsets3x3BiggerAroundClockwise> {};
VANT_DECLARE(ClockwiseLarger3x3Placement);

/// Square rings from the inside out, each clockwise from the cell to the right of its top left corner.
class SpiralPlacement final : public IPlacement {
public:
    static Offset FindSpiralCoordinate(int32_t index);

    int32_t PatternLength(BoardSize size) const override;
    Coordinate PatternCell(int32_t index, Coordinate centre, BoardSize size) const override;
};
VANT_DECLARE(SpiralPlacement);

/// The whole board column by column, wherever the centre is.
class AnyEmptyPlacement final : public IPlacement {
public:
    int32_t PatternLength(BoardSize size) const override;
    Coordinate PatternCell(int32_t index, Coordinate centre, BoardSize size) const override;
};
VANT_DECLARE(AnyEmptyPlacement);

} // namespace GameLogic
