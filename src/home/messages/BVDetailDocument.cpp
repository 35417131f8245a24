#include "home/messages/BVDetailDocument.h"

#include "base/web/BVWebDetailSupport.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/palette/FeatureColors.h"
#include "home/palette/HomePalette.h"
#include "kit/theme/Theme.h"

#include <QLocale>

namespace {

QString documentLength(double design, const std::optional<double>& width) { return BVWebDetail::cssLength(design, width); }

} // namespace

BVDetailDocument BVDetailDocument::forInterface() {
    BVDetailDocument document;
    document.language = BVLanguageManager::shared().currentLanguage();
    document.themeIndex = kit::Theme::index();
    return document;
}

QString BVDetailDocument::html() const {
    const QString languagePart = QLocale(language).language() == QLocale::C ? QStringLiteral("en") : language;
    const bool rtl = QLocale(languagePart).textDirection() == Qt::RightToLeft;
    const QString dir = rtl ? QStringLiteral("rtl") : QStringLiteral("ltr");
    const QString start = rtl ? QStringLiteral("right") : QStringLiteral("left");
    const QString end = rtl ? QStringLiteral("left") : QStringLiteral("right");
    const int theme = themeIndex == 1 ? 1 : 0;
    const QString text = BVWebDetail::cssColor(GlobalPicker::documentText().at(theme));
    const QString timeColour = BVWebDetail::cssColor(GlobalPicker::documentSecondaryText().at(theme));
    const QString divider = BVWebDetail::cssColor(GlobalPicker::documentLine().at(theme));
    const QString regular = QStringLiteral("\"PingFang SC\", \"PingFang SC-Regular\", sans-serif");
    const QString medium = QStringLiteral("\"PingFang SC\", \"PingFang SC-Medium\", sans-serif");
    const auto S = [this](double n) { return documentLength(n, screenWidth); };
    const bool paragraph = kind == Content::Paragraph;

    QString css;
    css += QStringLiteral("body { margin: 0; margin-top: %1; padding-left: %1; padding-right: %1; font-family: %2; background-color: transparent; "
                          "color: %3; box-sizing: border-box; width: 100vw; overflow-x: hidden; direction: %4; text-align: %5; }\n")
               .arg(S(16), regular, text, dir, start);
    css += QStringLiteral("p { margin: 0; padding: 0; color: %1; font-family: %2; font-weight: 400; font-size: %3;%4 }\n")
               .arg(text, regular, S(14), paragraph ? QStringLiteral(" text-align: %1;").arg(start) : QString());
    css += QStringLiteral(".title { text-align: %1; color: %2; font-size: %3; font-family: %4; font-weight: 500; }\n").arg(start, text, S(16), medium);
    css += QStringLiteral(".time { text-align: %1; margin-top: %2; margin-bottom: %3; color: %4; font-size: %5; font-family: %6; font-weight: 400; }\n")
               .arg(start, S(6), S(16), timeColour, S(12), regular);
    css += QStringLiteral(".divider { width: 100%; height: 1px; background-color: %1; margin-bottom: %2; }\n").arg(divider, S(16));
    css += QStringLiteral(".appName { text-align: %1; margin-top: %2; margin-bottom: %2; }\n").arg(end, S(30));
    if (!paragraph)
        css += QStringLiteral(".messageContent, .messageContent * { color: %1; font-family: %2 !important; font-size: %3 !important; }\n")
                   .arg(text, regular, S(14));
    css += QStringLiteral("img { max-width: 100%; height: auto; display: block; width: 100%; }\n");

    const QString body = paragraph ? QStringLiteral("<p>%1</p>").arg(content) : QStringLiteral("<div class=\"messageContent\">%1</div>").arg(content);
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\" dir=\"%2\">\n<head>\n<meta charset=\"UTF-8\">\n%3\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no\">\n"
                          "<title>Message Preview</title>\n<style>\n%4</style>\n</head>\n<body>\n"
                          "<p class=\"title\">%5</p>\n<p class=\"time\">%6</p>\n<div class=\"divider\"></div>\n%7\n"
                          "<p class=\"appName\">Brisvale</p>\n</body>\n</html>\n")
        .arg(BVWebDetail::escapeHTML(language), dir, BVWebDetail::contentSecurityPolicyMeta(), css, BVWebDetail::escapeHTML(title),
             BVWebDetail::escapeHTML(time), body);
}
