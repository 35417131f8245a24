#pragma once

#include <QList>
#include <QString>
#include <optional>

// The two home-screen quick actions and the routes they open.
struct BVShortcutItem {
    QString type;
    QString title;  // localised
    QString icon;
};

struct BVShortcutItems {
    // Built at each call, titles in the current language.
    static QList<BVShortcutItem> items();
    // The route of a quick-action type; none for any other type.
    static std::optional<QString> route(const QString& type);
    // Opens the type's route on the selected tab; false when the type is unknown or no tab is there.
    static bool handle(const QString& type);

    // The quick action that launched the app. It is consumed by the first tab shell that opens
    // it, so that a shell rebuilt after a language switch does not open it again.
    static void setLaunchType(const std::optional<QString>& type);
    static std::optional<QString> takeLaunchType();
};
