#include "client/board/items/fog.h"

#include <array>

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

} // namespace Client::Fog
