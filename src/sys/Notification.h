#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace sys {

// An app-wide event: its name, the object that posted it (often empty) and its payload.
struct Notification {
    QString name;
    QVariant object;
    QVariantMap userInfo;
};

} // namespace sys
