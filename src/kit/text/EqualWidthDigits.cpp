#include "kit/text/EqualWidthDigits.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>

namespace kit {

AttributedText equalWidthDigits(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    std::array<double, 10> advance{};
    for (int digit = 0; digit < 10; ++digit) advance[digit] = metrics.horizontalAdvance(QChar(u'0' + digit));
    const double widest = *std::max_element(advance.begin(), advance.end());

    AttributedText result;
    QString run;
    double runSpacing = 0;
    const auto flush = [&] {
        if (run.isEmpty()) return;
        TextAttributes attributes;
        if (runSpacing > 0) {
            QFont spaced = font;
            spaced.setLetterSpacing(QFont::AbsoluteSpacing, runSpacing);
            attributes.font = spaced;
        }
        result.append(run, attributes);
        run.clear();
    };
    for (QChar c : text) {
        const bool digit = c >= u'0' && c <= u'9';
        const double spacing = digit ? widest - advance[c.unicode() - u'0'] : 0;
        if (spacing != runSpacing) flush();
        runSpacing = spacing;
        run.append(c);
    }
    flush();
    return result;
}

} // namespace kit
