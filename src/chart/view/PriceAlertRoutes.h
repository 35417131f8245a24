#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// What the alert button of the main pane's price tag needs of the app above the chart engine: the
// session state, the quick price-watch sheet, the login route and dismissing a screen. The app
// installs these once; until then the button finds nobody logged in and no route to open.
struct PriceAlertRoutes {
    std::function<bool()> isLoggedIn;
    // Presents the price-watch sheet for `price` of the instrument `futureId` as a bottom sheet from `screen`.
    std::function<void(QWidget* screen, const QString& futureId, std::optional<QString> price)> presentPriceWatch;
    // The instrument of the chart that holds `tag`; empty when none is known.
    std::function<QString(QWidget* tag)> instrumentOf;
    // Opens "bv://user/login" from `screen` (which may be null).
    std::function<void(QWidget* screen)> openLoginRoute;
    // The screen a view belongs to; by default its window.
    std::function<QWidget*(QWidget* view)> owningScreen;
    // Dismisses `screen` with animation and calls `done` once it is gone; by default closes it.
    std::function<void(QWidget* screen, std::function<void()> done)> dismiss;

    static PriceAlertRoutes& shared();
};
