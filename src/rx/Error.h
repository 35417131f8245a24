#pragma once

#include <QString>
#include <QVariantMap>

namespace rx {

// The value that ends a stream with a failure. Failures are plain values: `domain` names where
// the failure came from ("http", "transport", "decode", "timeout", ...), `code` is that domain's
// code (an HTTP status, a transport error number), `message` the text for logs or a server's own
// message, `info` any further detail a caller may need.
struct Error {
    QString domain;
    int code = 0;
    QString message;
    QVariantMap info;

    QString description() const;
    friend bool operator==(const Error& a, const Error& b) {
        return a.domain == b.domain && a.code == b.code && a.message == b.message;
    }
};

} // namespace rx
