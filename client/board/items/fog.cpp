#include "client/board/items/fog.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/app/service.h"

namespace Client::Fog {
namespace {

constexpr std::array<QStringView, 4> SkinNames = {u"Crate1", u"Crate2", u"Crate3", u"Crate4"};
constexpr std::array SkinSequence = {1, 3, 1, 2, 0, 0, 3, 2, 3, 2, 3, 2, 1, 0, 0, 1};

struct SkinCursor {
    size_t Position = 0;
};

} // namespace

QStringView NextSkin() {
    size_t& position = Engine::Service<SkinCursor>().Position;
    return SkinNames[SkinSequence[std::exchange(position, (position + 1) % SkinSequence.size())]];
}

QStringView SkinOf(GameLogic::Coordinate cell) {
    // A scattered choice, which gives way where the crate to the left or below already wears it: the board is laid
    // out from its bottom left cell, row by row.
    const auto scattered = [](int x, int y) {
        const uint32_t mixed = (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u);
        return static_cast<size_t>(SkinSequence[(mixed >> 3) % SkinSequence.size()]);
    };
    const int width = std::max(cell.X, 0) + 1;
    std::vector<size_t> below(width, SkinNames.size()), row(width);
    for (int y = 0; y <= std::max(cell.Y, 0); ++y) {
        for (int x = 0; x < width; ++x) {
            size_t skin = scattered(x, y);
            while (skin == below[x] || (x > 0 && skin == row[x - 1])) skin = (skin + 1) % SkinNames.size();
            row[x] = skin;
        }
        std::swap(below, row);
    }
    return SkinNames[below[width - 1]];
}

} // namespace Client::Fog
