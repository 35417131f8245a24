#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sys { class JSON; }

// The announcement popup of the home page. One is kept in the settings store between runs; its
// `nums` counts down the showings left ("0": no more).
struct BVAfficheModel {
    QString id;
    QString title;
    QString content;  // an HTML fragment
    QString nums;
    QStringList showPageIdArr;

    BVAfficheModel() = default;
    explicit BVAfficheModel(const sys::JSON& json);

    // Stores the record under "AfficheAlertKey"; the previous one stays when encoding fails.
    void save() const;
    // The stored record; none when nothing is stored or it does not decode.
    static std::optional<BVAfficheModel> load();
    static void remove();

    friend bool operator==(const BVAfficheModel&, const BVAfficheModel&) = default;
};
