// Reads the QR codes in a picture, as a test harness that looks at the screen does.
#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace Client {

/// The texts of every code found, in the decoder's order.
std::vector<std::string> ReadQrCodes(const QImage& picture);

/// Reads the part of the picture within the rectangle, with a light margin around it for the quiet zone that codes
/// drawn side by side do not leave.
std::vector<std::string> ReadQrCodes(const QImage& picture, const QRect& area);

} // namespace Client
