/*
 * Builds the shared routes on first use; the three left empty must be tested before a call, since
 * an empty std::function throws.
 */
#include "chart/view/PriceAlertRoutes.h"

#include <QWidget>

PriceAlertRoutes& PriceAlertRoutes::shared() {
    static PriceAlertRoutes routes{
        [] { return false; },
        {},
        {},
        {},
        [](QWidget* view) -> QWidget* { return view ? view->window() : nullptr; },
        [](QWidget* screen, std::function<void()> done) {
            if (screen) screen->close();
            // Runs even without a screen.
            if (done) done();
        },
    };
    return routes;
}
