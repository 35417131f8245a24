#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <tuple>
#include <variant>

// The stored JSON form of the indicator parameter records: one member per field, switches as
// JSON Booleans, every number as the text the user typed. Each record lists its fields once, in
// order, as (name, member) pairs; encoding and decoding are written once for all of them.
namespace IndicatorRecordCodec {

template <class R>
using Member = std::variant<bool R::*, QString R::*>;

template <class R>
struct Field {
    const char* name;
    Member<R> member;
};

template <class R>
QJsonObject toJson(const R& record) {
    QJsonObject o;
    for (const Field<R>& f : R::fields()) {
        if (auto b = std::get_if<bool R::*>(&f.member)) o.insert(QLatin1String(f.name), record.**b);
        else o.insert(QLatin1String(f.name), record.*std::get<QString R::*>(f.member));
    }
    return o;
}

template <class R>
QByteArray encode(const R& record) {
    return QJsonDocument(toJson(record)).toJson(QJsonDocument::Compact);
}

// Every listed member must be there with its JSON type; other members are ignored.
template <class R>
std::optional<R> fromJson(const QJsonObject& o) {
    R record;
    for (const Field<R>& f : R::fields()) {
        const QJsonValue v = o.value(QLatin1String(f.name));
        if (auto b = std::get_if<bool R::*>(&f.member)) {
            if (!v.isBool()) return std::nullopt;
            record.**b = v.toBool();
        } else {
            if (!v.isString()) return std::nullopt;
            record.*std::get<QString R::*>(f.member) = v.toString();
        }
    }
    return record;
}

template <class R>
std::optional<R> decode(const QByteArray& data) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    return fromJson<R>(doc.object());
}

} // namespace IndicatorRecordCodec
