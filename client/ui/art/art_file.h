// The JSON file of an art library, in which artists list what each key of the game looks like.
#pragma once

#include <QAnyStringView>
#include <QJsonArray>
#include <QJsonObject>
#include <functional>
#include <string>

#include "sdk/core/collections/ordered_dictionary.h"

namespace Client {

/// Keeps the order of the file.
template <class Value>
using ArtTable = Vantor::OrderedDictionary<std::string, Value>;

class ArtFile {
public:
    /// A file that is missing or is no JSON object throws.
    explicit ArtFile(QAnyStringView assetName);

    QJsonValue operator[](QStringView field) const { return _root[field]; }

    /// Makes a table of a list of records; a missing list is an empty one. A missing or repeated key throws.
    template <class Read>
    auto Table(QStringView list, QStringView keyField, Read readValue) const {
        ArtTable<std::invoke_result_t<Read, QJsonObject>> table;
        for (const QJsonValue entry : _root[list].toArray()) {
            const std::string key = entry[keyField].toString().toStdString();
            if (key.empty() || table.ContainsKey(key)) ThrowBadKey(list, key);
            table.Add(key, readValue(entry.toObject()));
        }
        return table;
    }

    /// For records whose value is one text: a picture's source or a template's name.
    ArtTable<QString> Names(QStringView list, QStringView keyField, QStringView valueField) const;

private:
    [[noreturn]] void ThrowBadKey(QStringView list, const std::string& key) const;

    QString _path;
    QJsonObject _root;
};

template <class Value>
Value LookUp(const ArtTable<Value>& table, const std::string& key, Value fallback = {}) {
    const Value* found = table.TryGetValue(key);
    return found ? *found : fallback;
}

} // namespace Client
