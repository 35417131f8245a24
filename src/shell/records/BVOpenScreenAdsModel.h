#pragma once

#include <QString>
#include <optional>

namespace sys { class JSON; }

// The full-screen advert shown when the app opens. The stored copy carries the show counter.
struct BVOpenScreenAdsModel {
    QString id;
    QString title;
    QString resourceUrl;  // phone image
    QString ipadUrl;      // tablet image
    QString jumpUrl;      // route opened by a tap
    QString standingTime; // whole seconds on screen
    QString showNums;     // showings left
    QString statusText;

    BVOpenScreenAdsModel() = default;
    explicit BVOpenScreenAdsModel(const sys::JSON& json);

    // Stores the record under "OpenScreenAlertKey".
    static void save(const BVOpenScreenAdsModel& model);
    // The stored record; none when nothing is stored or one of the eight keys is missing.
    static std::optional<BVOpenScreenAdsModel> load();
    // Removes the stored record and forgets the name of the downloaded image.
    static void clear();

    // Merges a fetched record into the stored one: a record without both images clears the store;
    // the same id only takes the new image addresses (keeping its counter); another id replaces it.
    static void merge(const BVOpenScreenAdsModel& fetched);

    friend bool operator==(const BVOpenScreenAdsModel&, const BVOpenScreenAdsModel&) = default;
};

// The settings key of the name of the last downloaded advert image.
inline const QString kLastDownloadedImageFileNameKey = QStringLiteral("lastDownloadedImageFileName");
