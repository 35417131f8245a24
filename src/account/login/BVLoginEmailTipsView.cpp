#include "account/login/BVLoginEmailTipsView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <QRegularExpression>

namespace {

// Design lengths of the e-mail suggestions above the keyboard, scaled to the screen width where used.
struct EmailTipsStyle {
    double chipFont = Design::captionFont;
    double chipHeight = 26;
    double chipLeading = 16;
    double chipPadding = 10;     // a chip's width beyond its title's
    double chipGap = 6;
};
constexpr EmailTipsStyle kEmailTips{};
// Unscaled: a chip's corners.
constexpr double kChipCornerRadius = 6;

const QStringList& emailSuffixList() {
    static const QStringList list{"@gmail.com", "@gmail.con", "@yahoo.com", "@icloud.com", "@hotmail.com", "@outlook.com", "@mail.com"};
    return list;
}

} // namespace

BVEmailSuggestions emailSuggestions(const QString& text) {
    static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]+$"));
    const QStringList& suffixes = emailSuffixList();
    bool hasLetter = false;
    for (const QChar c : text) hasLetter = hasLetter || c.isLetter();
    bool known = false;
    for (const QString& s : suffixes) known = known || text.endsWith(s);
    BVEmailSuggestions out;
    out.visible = !known && !digitsOnly.match(text).hasMatch() && hasLetter;
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at < 0) {
        out.suffixes = suffixes;
        return out;
    }
    const QString typed = text.mid(at).toLower();
    for (const QString& s : suffixes)
        if (s.startsWith(typed) && s != typed) out.suffixes.append(s);
    return out;
}

QString completeEmail(const QString& text, const QString& suffix) {
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    return (at < 0 ? text : text.left(at)) + suffix;
}

BVLoginEmailTipsView::BVLoginEmailTipsView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundLoginField());
    setHidden(true);
}

void BVLoginEmailTipsView::show(const QString& text) {
    m_text = text;
    const BVEmailSuggestions suggestions = emailSuggestions(text);
    // Shown by the text alone: an address typed in capitals past every suffix keeps an empty strip.
    setHidden(!suggestions.visible);
    // A tap on a chip completes the field, which comes back here while the chip still delivers its
    // tap: the old chips go once control returns to the event loop, and stop answering now.
    m_bag.dispose();
    for (kit::Button* chip : std::as_const(m_chips)) {
        chip->setHidden(true);
        chip->deleteLater();
    }
    m_chips.clear();
    for (const QString& suffix : suggestions.suffixes) {
        auto* chip = new kit::Button(suffix);
        chip->titleLabel()->setFont(appFont(scaledToWidth(kEmailTips.chipFont), kit::FontWeight::Medium));
        kit::themeTitleColor(chip, GlobalPicker::themeTextPrimary());
        kit::themeBackgroundColor(chip, GlobalPicker::themeFillSoft());
        chip->setCornerRadius(kChipCornerRadius);
        m_bag.insert(chip->tap().subscribe([this, suffix](const rx::Unit&) {
            contentOutput.onNext(completeEmail(m_text, suffix));
        }));
        addSubview(chip);
        m_chips.append(chip);
    }
    setNeedsLayout();
}

void BVLoginEmailTipsView::layoutSubviews() {
    const auto& st = kEmailTips;
    double x = scaledToWidth(st.chipLeading);
    const double h = scaledToWidth(st.chipHeight);
    const QFontMetricsF metrics(appFont(scaledToWidth(st.chipFont), kit::FontWeight::Medium));
    for (kit::Button* chip : m_chips) {
        const double w = metrics.horizontalAdvance(chip->title()) + scaledToWidth(st.chipPadding);
        chip->setFrame({x, (bounds().height() - h) / 2, w, h});
        x += w + scaledToWidth(st.chipGap);
    }
}

#include "moc_BVLoginEmailTipsView.cpp"
