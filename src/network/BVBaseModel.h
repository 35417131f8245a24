#pragma once

#include "sys/JSON.h"

#include <QList>
#include <QString>

// The envelope of every answer: {code, message, response, time}. Success is decided by the HTTP
// status, never by `code`.
struct BVBaseModel {
    qint64 code = 0;
    QString message;
    sys::JSON response;     // the node as it came (null or missing included)
    QList<sys::JSON> list;  // `response` read as a list (only by the list reading)
    QString time;

    BVBaseModel() = default;
    explicit BVBaseModel(const sys::JSON& json);
    // The list reading: `response` as a list, empty when it is absent or not an array.
    static BVBaseModel listReading(const sys::JSON& json);
};
