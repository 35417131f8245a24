/*
 * Parses RRGGBB text, with or without a leading #, into an opaque colour; unparsable text or
 * another length gives an invalid QColor.
 */
#include "chart/settings/BVIndicatorModels.h"

#include <QColor>

QColor colorFromHex(const QString& text) {
    QString hex = text.trimmed();
    if (hex.startsWith(u'#')) hex.remove(0, 1);
    bool ok = false;
    const uint rgb = hex.toUInt(&ok, 16);
    if (!ok || hex.size() != 6) return {};
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}
