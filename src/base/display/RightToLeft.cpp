#include "base/display/RightToLeft.h"

#include "foundation/BVLanguageManager.h"

#include <QLocale>
#include <QString>

bool isInterfaceRightToLeft() {
    const QLocale locale(BVLanguageManager::shared().currentLanguage());
    const QLocale::Language language = locale.language() == QLocale::C ? QLocale::English : locale.language();
    return QLocale(language).textDirection() == Qt::RightToLeft;
}

QString leftToRightIsolated(const QString& text) {
    if (text.isEmpty() || !isInterfaceRightToLeft()) return text;
    return QChar(0x2066) + text + QChar(0x2069);  // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
}
