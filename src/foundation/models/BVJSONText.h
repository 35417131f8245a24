#pragma once

#include "sys/JSON.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <optional>

// Small helpers shared by the records that read lenient JSON and keep a JSON copy of themselves in
// the settings store.
namespace BVJSONText {

// Each element of the array under the value as text; empty when it is no array.
inline QStringList stringList(const sys::JSON& value) {
    QStringList out;
    for (const sys::JSON& element : value.arrayValue()) out.append(element.stringValue());
    return out;
}

inline QJsonArray toArray(const QStringList& list) { return QJsonArray::fromStringList(list); }

// The object parsed from stored data; none when the data is no JSON object or lacks one of `required`.
inline std::optional<QJsonObject> storedObject(const QByteArray& data, const QStringList& required) {
    if (data.isEmpty()) return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    for (const QString& key : required)
        if (!object.contains(key)) return std::nullopt;
    return object;
}

} // namespace BVJSONText
