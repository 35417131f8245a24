#include "base/display/RightToLeft.h"

#include "foundation/BVLanguageManager.h"

#include <QLocale>

bool isInterfaceRightToLeft() {
    const QLocale locale(BVLanguageManager::shared().currentLanguage());
    const QLocale::Language language = locale.language() == QLocale::C ? QLocale::English : locale.language();
    return QLocale(language).textDirection() == Qt::RightToLeft;
}
