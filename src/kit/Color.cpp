/*
 * Makes colours from components or hexadecimal text and holds the kit's named ones. Numeric input
 * is clamped into range, not rejected. The two look tables are built on first use and returned by
 * reference, so those references stay valid while the program runs.
 */
#include "kit/Color.h"

#include <algorithm>

namespace kit {

QColor rgb(double r, double g, double b) { return rgba(r, g, b, 1.0); }

QColor rgba(double r, double g, double b, double alpha) {
    // Components outside the scale are clamped: 300 counts as 255 and -5 as 0, while 127.5 becomes
    // 0.5.
    auto unit = [](double v) { return std::clamp(v / 255.0, 0.0, 1.0); };
    return QColor::fromRgbF(float(unit(r)), float(unit(g)), float(unit(b)), float(std::clamp(alpha, 0.0, 1.0)));
}

QColor hexColor(const QString& text) {
    QString s = text.trimmed();
    s.remove(QLatin1Char('#'));
    quint64 value = 0;
    for (QChar c : s) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        // The first character that is no digit ends the reading but keeps what came before: "12G4"
        // is 0x12, a blue of 18.
        if (digit < 0) break;
        // Each digit moves the earlier ones up four bits: "1C2" goes 0x1, 0x1C, 0x1C2, so red is
        // 0, green 1 and blue 0xC2. With more than six digits only the last six count.
        value = (value << 4) | quint64(digit);
    }
    return QColor::fromRgb(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

// Replaces the alpha the colour had and does not multiply it; the caller's colour is untouched, as
// it comes in by value.
QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

namespace colors {
QColor clear() { return QColor(Qt::transparent); }
QColor destructiveRed() { return QColor(0xE5, 0x3E, 0x3E); }
QColor actionGrey() { return QColor(0x8E, 0x8E, 0x93); }
QColor onPicture() { return QColor(Qt::white); }
QColor shade(double alpha) { return withAlpha(QColor(Qt::black), alpha); }
QColor accentBlue() { return QColor(0x57, 0x71, 0xF9); }
QColor menuText() { return QColor(0x1C, 0x1C, 0x1E); }
QColor menuCard() { return QColor(0xF2, 0xF2, 0xF2); }
const AlertLook& alertLook(bool dark) {
    // The values follow the field order of AlertLook. hexColor() gives an opaque colour, so the
    // separator gets its alpha separately.
    static const AlertLook light{hexColor("#F2F2F7"), withAlpha(hexColor("#3C3C43"), 0x30 / 255.0), hexColor("#007AFF"), hexColor("#FF3B30"),
                                 hexColor("#8A8A8E"), hexColor("#000000"), hexColor("#FFFFFF"), hexColor("#D8D8DE")};
    static const AlertLook night{hexColor("#2C2C2E"), withAlpha(hexColor("#545458"), 0x99 / 255.0), hexColor("#0A84FF"), hexColor("#FF453A"),
                                 hexColor("#8D8D93"), hexColor("#FFFFFF"), hexColor("#1C1C1E"), hexColor("#3A3A3C")};
    return dark ? night : light;
}
const MenuLook& menuLook(bool dark) {
    // Dark, a menu takes the alert's box, text and destructive red, as the system draws both alike.
    static const MenuLook light{menuCard(), menuText(), destructiveRed()};
    static const MenuLook night{alertLook(true).box, alertLook(true).text, alertLook(true).destructive};
    return dark ? night : light;
}
} // namespace colors

} // namespace kit
