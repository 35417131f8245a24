#pragma once

#include <QString>

// Sets up the outside services once, during the launch.
struct BVThirdPartyManager {
    // The per-build settings of the services; the attribution and push services always run in
    // their production environments.
    struct Settings {
        QString attributionAppToken = QStringLiteral("bv7k2m9q4x1z");
        QString pushAppKey = QStringLiteral("9b17e2a0d6f4c38e51a7b02d");
        QString pushChannel = QStringLiteral("App Store");
        QString defaultTracker = QStringLiteral("default_tracker");
    };
    static void setup();
    static void setup(const Settings& settings);
};
