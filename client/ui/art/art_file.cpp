/*
 * Reads and parses the whole file in the constructor, then serves fields and keyed tables from the
 * root object it keeps. Faults in the file are thrown with its path in the message.
 */
#include "client/ui/art/art_file.h"

#include <QJsonDocument>

#include "engine/assets/assets.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Client {

using Vantor::Format;
using Vantor::InvalidDataException;

ArtFile::ArtFile(QAnyStringView assetName) : _path(Engine::Assets::Require(assetName, {"json"})) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(Engine::Assets::ReadFile(_path), &error);
    // A parse error gives a null document, which fails here just as a valid file with an array at
    // its top does.
    if (!document.isObject()) {
        throw InvalidDataException(Format("{0} is no JSON object (at byte {1})", _path.toStdString(), error.offset));
    }
    _root = document.object();
}

ArtTable<QString> ArtFile::Names(QStringView list, QStringView keyField, QStringView valueField) const {
    return Table(list, keyField, [&](const QJsonObject& entry) { return entry[valueField].toString(); });
}

void ArtFile::ThrowBadKey(QStringView list, const std::string& key) const {
    // An empty key means a missing one. A key that is no text, such as the number 7, also reads as
    // empty and is reported so.
    const std::string fault = key.empty() ? "has an entry without a key" : Format("repeats the key '{0}'", key);
    throw InvalidDataException(Format("{0}: {1} {2}", _path.toStdString(), list.toString().toStdString(), fault));
}

} // namespace Client
