/*
 * Turns an address into one canonical text and tests patterns against it. Admits calls Normalized
 * first and refuses an address that gives an empty text. It then runs both patterns over that same
 * string, so allow and deny judge the same spelling.
 */
#include "engine/platform/web_address.h"

#include <QRegularExpression>
#include <QStringList>

namespace Engine::WebAddress {
namespace {

/// As a server reads a path: decoded once, "\" as "/", "." and empty segments dropped, ".." taking back the one before.
QString NormalizedPath(const QString& decoded) {
    QString path = decoded;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList kept;
    const QStringList segments = path.split(QLatin1Char('/'));
    for (const QString& segment : segments) {
        if (segment.isEmpty() || segment == QLatin1String(".")) continue;
        // At the root there is nothing to take back, so the segment is just dropped: "/../x" gives
        // "/x".
        if (segment == QLatin1String("..")) {
            if (!kept.isEmpty()) kept.removeLast();
            continue;
        }
        kept.append(segment);
    }
    QString result = QLatin1Char('/') + kept.join(QLatin1Char('/'));
    // A split list has at least one entry, so last() holds even for an empty path. "/a/b/.." keeps
    // "a" and gives "/a/"; "/a/.." keeps nothing and stays "/".
    const bool directory = path.endsWith(QLatin1Char('/')) || segments.last() == QLatin1String(".") ||
                           segments.last() == QLatin1String("..");
    if (directory && !kept.isEmpty()) result += QLatin1Char('/');
    return result;
}

// The caller picks the answer for a broken pattern: Admits passes false for allow and true for
// deny, so both end in refusal.
bool Matches(const std::string& pattern, const QString& text, bool whenInvalid) {
    const QRegularExpression expression(QString::fromStdString(pattern));
    if (!expression.isValid()) return whenInvalid;
    return expression.match(text).hasMatch();
}

} // namespace

QString Normalized(const QUrl& address) {
    if (!address.isValid() || address.isRelative()) return {};
    const QString scheme = address.scheme().toLower();
    const QString decoded = address.path(QUrl::FullyDecoded);
    // Addresses without a host, such as "about:blank", skip the path clean-up.
    if (address.host().isEmpty()) return scheme + QLatin1Char(':') + decoded;

    QString host = address.host(QUrl::FullyEncoded).toLower();
    // QUrl returns an IPv6 host without brackets; they go back on so that its colons stay apart
    // from the port's.
    if (host.contains(QLatin1Char(':'))) host = QLatin1Char('[') + host + QLatin1Char(']');
    QString text = scheme + QStringLiteral("://") + host;
    if (address.port() >= 0) text += QLatin1Char(':') + QString::number(address.port());
    text += NormalizedPath(decoded);
    if (address.hasQuery()) text += QLatin1Char('?') + address.query(QUrl::FullyEncoded);
    return text;
}

bool Admits(const std::string& allow, const std::string& deny, const QUrl& address) {
    const QString text = Normalized(address);
    if (text.isEmpty()) return false;
    const bool allowed = allow.empty() || Matches(allow, text, false);
    const bool denied = !deny.empty() && Matches(deny, text, true);
    return allowed && !denied;
}

} // namespace Engine::WebAddress
