#pragma once

#include "shell/records/BVOpenScreenAdsModel.h"

#include <QString>
#include <functional>
#include <optional>

// The open-screen advert: the cached image, its download and the show decision with its counter.
class BVAdsManagementTools {
public:
    static BVAdsManagementTools& shared();

    // The cached image's full path; empty when no file name is recorded.
    QString cachedImagePath() const;
    // Starts a download of the image into the data folder; returns at once.
    void downloadImage(const QString& urlString);

    struct Showing {
        QString imagePath;
        QString jumpUrl;
        int seconds;  // countdown start
    };
    // Decides whether the stored advert shows now; counts the showing and refreshes the cached
    // image when it does, starts the image download when nothing is cached yet.
    std::optional<Showing> nextShowing(bool isTablet);

    // Where downloads go; tests point them at a local server's answers.
    void setDownloader(std::function<void(const QUrl&, std::function<void(std::optional<QByteArray>)>)> downloader);

    // The countdown start: the whole number of `standingTime`, 5 when empty or not a number, 0 when negative.
    static int countdownSeconds(const QString& standingTime);
    // A file name that stays inside the folder: the last path component, refused when empty, "." or "..".
    static std::optional<QString> cacheFileName(const QUrl& url);

private:
    BVAdsManagementTools();
    std::function<void(const QUrl&, std::function<void(std::optional<QByteArray>)>)> m_downloader;
};
