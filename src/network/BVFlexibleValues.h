#pragma once

#include <QString>
#include <expected>

class QJsonValue;

// Why a flexible value could not be decoded: the coding path of the field and what was expected.
struct BVDecodingError {
    QString codingPath;
    QString description;
    friend bool operator==(const BVDecodingError&, const BVDecodingError&) = default;
};

// Fields the server writes sometimes as a number and sometimes as text; each type accepts the
// forms in a fixed order and normalises them. Non-finite numbers and whole numbers beyond 64 bits
// are refused.
struct FlexibleDouble {
    double value = 0;
    static std::expected<FlexibleDouble, BVDecodingError> decode(const QJsonValue& json, const QString& codingPath = {});
};

struct FlexibleInt {
    qint64 value = 0;
    static std::expected<FlexibleInt, BVDecodingError> decode(const QJsonValue& json, const QString& codingPath = {});
};

struct FlexibleString {
    QString value;
    static std::expected<FlexibleString, BVDecodingError> decode(const QJsonValue& json, const QString& codingPath = {});
};
