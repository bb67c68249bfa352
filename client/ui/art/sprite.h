// A picture as the art libraries hand it out.
#pragma once

#include <QString>

namespace Client {

/// The `source` of a `Picture`. An empty one shows nothing.
using Sprite = QString;

} // namespace Client
