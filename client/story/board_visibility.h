// Whether a board is on screen, asked without making a board view where a scene has none.
#pragma once

namespace Client {

bool AnyBoardIsVisible();

} // namespace Client
