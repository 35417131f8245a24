#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sys { class JSON; }

// The activity popup of the home page. One is kept in the settings store between runs; its
// `showNums` counts down the showings left ("0": no more).
struct BVHomeActiveModel {
    QString id;
    QString pageUrl;
    QString showNums;
    QString aimage;
    QString dimage;
    QString adpic;
    QStringList showPageIdArr;

    BVHomeActiveModel() = default;
    explicit BVHomeActiveModel(const sys::JSON& json);

    void save() const;  // under "ActiveAlertKey"
    static std::optional<BVHomeActiveModel> load();
    static void remove();

    friend bool operator==(const BVHomeActiveModel&, const BVHomeActiveModel&) = default;
};
