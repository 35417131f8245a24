/*
 * Stateless helpers for building labels, measuring them and placing them, so that views can work
 * out their frames from fitted text sizes.
 */
#include "trade/bottombar/BVDetailOneClickParts.h"

#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "base/orderform/OrderFormStyle.h"
#include "kit/text/Label.h"
#include "kit/View.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace BVDetailOneClickParts {

double pixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A ratio of 2 gives 0.5; without a screen, or with a ratio below 1, the result is 1.0.
    return 1.0 / (screen ? std::max(1.0, screen->devicePixelRatio()) : 1.0);
}

kit::Label* label(kit::View* parent, const QString& text, double size, kit::FontWeight weight) {
    auto* label = new kit::Label;
    label->setText(text);
    label->setFont(appFont(scaledToWidth(size), weight));
    parent->addSubview(label);
    return label;
}

QSizeF fitted(const kit::Label* label) { return label->sizeThatFits(QSizeF(1e6, 1e6)); }

kit::LeadingPlacer placer(const kit::View* view, double boxWidth) { return {boxWidth, view->isRightToLeft()}; }

} // namespace BVDetailOneClickParts
