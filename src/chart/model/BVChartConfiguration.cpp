/*
 * Supplies the default caption font: the application's font at 8 pixels.
 */
#include "chart/model/BVChartConfiguration.h"

QFont BVChartConfiguration::defaultCaptionFont() {
    QFont font;
    font.setPixelSize(8);
    return font;
}
