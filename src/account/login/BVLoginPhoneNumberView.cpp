#include "account/login/BVLoginPhoneNumberView.h"

#include "account/login/BVLoginForm.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>

namespace {

// Design lengths of the sign-in account field, its country part and its e-mail suggestions, scaled where
// they are used.
struct PhoneFieldStyle {
    double textFont = 14;
    double fieldGap = 8;         // the text field after the country part and before the end
    // The country part
    double flagSide = 20;
    double flagLeading = 12;
    double codeGap = 8;          // the code after the flag, the triangle after the code
    double triangleSide = 8;
    double lineHeight = 20;      // the separator at the part's end
    double selectExtra = 64;     // the part's width beyond its code's
    // The suggestions
    double stripHeight = 38;
    double chipFont = 12;
    double chipHeight = 26;
    double chipLeading = 16;
    double chipPadding = 10;     // a chip's width beyond its title's
    double chipGap = 6;
};
constexpr PhoneFieldStyle kPhoneField{};
// Corners, not scaled.
constexpr double kChipCornerRadius = 6;
constexpr double kFieldCornerRadius = 12;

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

BVLoginPhoneSelect::BVLoginPhoneSelect(QWidget* parent)
    : kit::View(parent), m_flag(new kit::ImageView), m_code(new kit::Label), m_triangle(new kit::ImageView), m_line(new kit::View) {
    for (kit::View* v : std::initializer_list<kit::View*>{m_flag, m_code, m_triangle, m_line}) addSubview(v);
    m_flag->setClipsToBounds(true);
    kit::themeTextColor(m_code, GlobalPicker::themeTextPrimary());
    // The drop-down triangle is a shape in the primary text colour of the theme.
    m_triangle->setImage(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_triangle, QStringLiteral("triangle"),
                     [triangle = m_triangle](int index) { triangle->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    kit::themeBackgroundColor(m_line, GlobalPicker::themeLoginPhoneLine());
    auto* tap = new kit::TapGestureRecognizer(this);
    tap->addAction([this](kit::GestureRecognizer*) { phoneSelectTrigger.onNext({}); });
    addGestureRecognizer(tap);
}

double BVLoginPhoneSelect::showCountry(const BVCountryModel& country) {
    m_flag->setImage(countryFlag(country.countryCode));
    m_code->setText(country.dialingCode);
    const QFont font = appFont(scaledToWidth(kPhoneField.textFont), kit::FontWeight::Semibold);
    return QFontMetricsF(font).horizontalAdvance(country.dialingCode) + scaledToWidth(kPhoneField.selectExtra);
}

void BVLoginPhoneSelect::layoutSubviews() {
    const auto& st = kPhoneField;
    const double h = bounds().height();
    const double flag = scaledToWidth(st.flagSide);
    m_code->setFont(appFont(scaledToWidth(st.textFont), kit::FontWeight::Semibold));
    m_flag->setCornerRadius(flag / 2);
    m_flag->setFrame({scaledToWidth(st.flagLeading), (h - flag) / 2, flag, flag});
    const QSizeF code = m_code->intrinsicContentSize();
    const double codeX = m_flag->frame().right() + scaledToWidth(st.codeGap);
    m_code->setFrame({codeX, (h - code.height()) / 2, code.width(), code.height()});
    const double tri = scaledToWidth(st.triangleSide);
    m_triangle->setFrame({codeX + code.width() + scaledToWidth(st.codeGap), (h - tri) / 2, tri, tri});
    m_line->setFrame({bounds().width() - 1, (h - scaledToWidth(st.lineHeight)) / 2, 1, scaledToWidth(st.lineHeight)});
}

BVLoginEmailTipsView::BVLoginEmailTipsView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundLoginField());
    setHidden(true);
}

void BVLoginEmailTipsView::show(const QString& text) {
    m_text = text;
    const BVEmailSuggestions suggestions = emailSuggestions(text);
    // Nothing to suggest shows no empty strip: the keyboard's own bar (with Done) shows in its room.
    setHidden(!suggestions.visible || suggestions.suffixes.isEmpty());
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
        chip->titleLabel()->setFont(appFont(scaledToWidth(kPhoneField.chipFont), kit::FontWeight::Medium));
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
    const auto& st = kPhoneField;
    double x = scaledToWidth(st.chipLeading);
    const double h = scaledToWidth(st.chipHeight);
    const QFontMetricsF metrics(appFont(scaledToWidth(st.chipFont), kit::FontWeight::Medium));
    for (kit::Button* chip : m_chips) {
        const double w = metrics.horizontalAdvance(chip->title()) + scaledToWidth(st.chipPadding);
        chip->setFrame({x, (bounds().height() - h) / 2, w, h});
        x += w + scaledToWidth(st.chipGap);
    }
}

BVLoginPhoneNumberView::BVLoginPhoneNumberView(QWidget* parent)
    : kit::View(parent), m_select(new BVLoginPhoneSelect), m_tips(new BVLoginEmailTipsView), m_field(new kit::TextField) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundMuted());
    setCornerRadius(kFieldCornerRadius);
    setClipsToBounds(true);
    addSubview(m_select);
    addSubview(m_field);
    m_field->setFont(appFont(scaledToWidth(kPhoneField.textFont), kit::FontWeight::Semibold));
    m_field->setPlaceholder(sys::localized(QStringLiteral("邮箱/手机号码(不含国际区号)")));
    m_field->setPlaceholderColor(GlobalPicker::placeholderGrey());
    m_field->setPlaceholderFont(appFont(scaledToWidth(kPhoneField.textFont)));  // regular, unlike the typed text
    kit::themeTextColor(m_field, GlobalPicker::themeTextPrimary());
    m_field->setClearButtonMode(kit::ViewMode::WhileEditing);
    // The suggestions ride above the keyboard; the keyboard keeps their room while they hide.
    m_tips->setFrame(QRectF(0, 0, screenWidth(), scaledToWidth(kPhoneField.stripHeight)));
    m_field->setInputAccessoryView(m_tips);
    m_bag.insert(m_field->textValues().distinctUntilChanged().subscribe([this](const QString& text) {
        static const QRegularExpression phone(QStringLiteral("^[0-9]{3,}$"));
        m_selectShown = phone.match(text).hasMatch();
        setNeedsLayout();
        accountValueRelay.accept(text);
        m_tips->show(text);
    }));
    m_bag.insert(m_tips->contentOutput.asObservable().subscribe([this](const QString& text) {
        accountValueRelay.accept(text);
        m_field->setText(text);
        m_tips->show(text);
    }));
}

void BVLoginPhoneNumberView::showCountry(const BVCountryModel& country) {
    m_selectWidth = m_select->showCountry(country);
    setNeedsLayout();
}

void BVLoginPhoneNumberView::layoutSubviews() {
    const double h = bounds().height();
    const double x = m_selectShown ? 0 : -m_selectWidth;
    m_select->setFrame({x, 0, m_selectWidth, h});
    const double fieldX = x + m_selectWidth + scaledToWidth(kPhoneField.fieldGap);
    m_field->setFrame({fieldX, 0, bounds().width() - fieldX - scaledToWidth(kPhoneField.fieldGap), h});
}

#include "moc_BVLoginPhoneNumberView.cpp"
