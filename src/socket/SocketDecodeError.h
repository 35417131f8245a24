#pragma once

#include <QString>

// Why a stream message could not be decoded: the dotted path of the key that failed
// ("thread.1m.last_sp1") and what was expected there.
struct SocketDecodeError {
    QString path;
    QString description;

    QString text() const { return path.isEmpty() ? description : path + QStringLiteral(": ") + description; }
    friend bool operator==(const SocketDecodeError&, const SocketDecodeError&) = default;
};
