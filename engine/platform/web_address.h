// Addresses in the form in which a browser goes to them. The patterns that admit or refuse a page are matched against
// this form, so that "/./x", "//x" and "/%78" all name the page "/x" that a server would answer.
#pragma once

#include <QString>
#include <QUrl>
#include <string>

namespace Engine::WebAddress {

/// Scheme and host in lower case, the port when one is given, the path decoded with its dot segments resolved and its
/// empty segments dropped, and the query as it stands; neither the user nor the fragment. An address that is not
/// absolute comes back empty.
QString Normalized(const QUrl& address);

/// Allowed when `allow` is empty or matches the normalised address anywhere, and `deny` is empty or matches it nowhere.
/// An address without a normal form, or a pattern that is not a regular expression, admits nothing.
bool Admits(const std::string& allow, const std::string& deny, const QUrl& address);

} // namespace Engine::WebAddress
