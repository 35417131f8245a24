#pragma once

#include <QString>
#include <QStringList>

namespace sys { class JSON; }

// The server's answer about the newest app version.
struct BVVersionInfoModel {
    QString enforce;       // "1": the update is forced
    QString newVersion;    // empty: nothing to offer
    QString downloadURL;
    QString packageSize;
    QString upgradeText;
    QStringList showPageIdArr;  // pages on which the prompt may appear

    BVVersionInfoModel() = default;
    explicit BVVersionInfoModel(const sys::JSON& json);
};
