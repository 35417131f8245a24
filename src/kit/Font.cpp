/*
 * Builds fonts whose size is set in pixels, one to a point. systemFont() and namedFont() choose
 * face and weight, then pass through withSize(), where the size is rounded and kept positive.
 */
#include "kit/Font.h"

#include <QFontDatabase>
#include <cmath>

namespace kit {

namespace {

QFont::Weight qtWeight(FontWeight w) {
    // Indexed by the value of FontWeight, so a weight added to the enum needs an entry at the same
    // position.
    static const QFont::Weight table[] = {QFont::ExtraLight, QFont::Thin,     QFont::Light,
                                          QFont::Normal,     QFont::Medium,   QFont::DemiBold,
                                          QFont::Bold,       QFont::ExtraBold, QFont::Black};
    return table[int(w)];
}

} // namespace

QFont withSize(QFont font, double size) {
    // Whole pixels only: 16.5 becomes 17, and 0.3 becomes 1 because Qt refuses a pixel size of
    // zero.
    font.setPixelSize(std::max(1, int(std::lround(size))));
    return font;
}

// Qt reports a pixel size of -1 for a font set up in points; its point size is used then.
double fontSize(const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF(); }

QFont systemFont(double size, FontWeight weight, bool italic) {
    QFont f(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    f.setWeight(qtWeight(weight));
    f.setItalic(italic);
    return withSize(f, size);
}

bool fontFamilyExists(const QString& family) { return QFontDatabase::families().contains(family, Qt::CaseInsensitive); }

QFont namedFont(const QString& family, double size, FontWeight weight) {
    QFont f(family);
    f.setWeight(qtWeight(weight));
    return withSize(f, size);
}

} // namespace kit
