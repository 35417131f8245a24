#pragma once

#include <QColor>
#include <QSizeF>

// A sheet's shadow; drawn only with a colour and an opacity above 0.
struct BVPanModalShadow {
    QColor color; // invalid: none
    QSizeF offset{0, 0};
    double radius = 0;
    float opacity = 0;

    bool isVisible() const { return color.isValid() && opacity > 0; }
};
