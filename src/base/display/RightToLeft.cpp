#include "base/display/RightToLeft.h"

#include "foundation/BVLanguageManager.h"

#include <QLocale>
#include <QString>

namespace {

bool writesRightToLeft(const QString& code) {
    const QLocale locale(code);
    const QLocale::Language language = locale.language() == QLocale::C ? QLocale::English : locale.language();
    return QLocale(language).textDirection() == Qt::RightToLeft;
}

} // namespace

bool isInterfaceRightToLeft() {
    // Reading a locale from the code costs more than the rest; a market row asks on every quote,
    // and the code changes only with the language, so the last code's answer is kept (per thread,
    // as the language is read from any).
    thread_local QString lastCode;
    thread_local bool lastAnswer = false;
    const QString code = BVLanguageManager::shared().currentLanguage();
    if (code.isNull() || code != lastCode) {
        lastAnswer = writesRightToLeft(code);
        lastCode = code;
    }
    return lastAnswer;
}

QString leftToRightIsolated(const QString& text) {
    if (text.isEmpty() || !isInterfaceRightToLeft()) return text;
    return QChar(0x2066) + text + QChar(0x2069);  // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
}
