/*
 * Draws the chosen country as flag, dialling code and triangle, closed by a thin separator, and
 * reports taps on the view through a subject. Setting a country returns the width the part needs
 * instead of resizing itself, so the owner has to give it a frame of that width. The layout then
 * places the pieces from left to right by the code's measured size and pins the separator to the
 * far end.
 */
#include "account/login/BVLoginPhoneSelect.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/CountryFlag.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>

namespace {

// Design lengths of the country part before a phone number, scaled to the screen width where used.
struct PhoneSelectStyle {
    double textFont = Design::bodyFont;
    double flagSide = 20;
    double flagLeading = 12;
    double codeGap = 8;          // the code after the flag, the triangle after the code
    double triangleSide = 8;
    double lineHeight = 20;      // the separator at the part's end
    // Covers leading 12, flag 20, gap 8, gap 8 and triangle 8, which make 56, and leaves 8 before
    // the end, where the separator stands. A change to one of those lengths needs a matching
    // change here.
    double selectExtra = 64;     // the part's width beyond its code's
};
constexpr PhoneSelectStyle kPhoneSelect{};

// Unscaled: the separator's width.
constexpr double kPhoneSelectLineWidth = 1;

} // namespace

BVLoginPhoneSelect::BVLoginPhoneSelect(QWidget* parent)
    : kit::View(parent), m_flag(new kit::ImageView), m_code(new kit::Label), m_triangle(new kit::ImageView), m_line(new kit::View) {
    for (kit::View* v : std::initializer_list<kit::View*>{m_flag, m_code, m_triangle, m_line}) addSubview(v);
    m_flag->setClipsToBounds(true);
    kit::themeTextColor(m_code, GlobalPicker::themeTextPrimary());
    // The drop-down triangle is a shape in the primary text colour of the theme.
    m_triangle->setImage(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    // A template image takes its colour from the tint, so the tint is set again for the theme
    // index the binding passes in.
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
    // The same size and weight as the label gets in layoutSubviews; if the two differed, the
    // returned width would no longer fit the drawn code.
    const QFont font = appFont(scaledToWidth(kPhoneSelect.textFont), kit::FontWeight::Semibold);
    return QFontMetricsF(font).horizontalAdvance(country.dialingCode) + scaledToWidth(kPhoneSelect.selectExtra);
}

void BVLoginPhoneSelect::layoutSubviews() {
    const auto& st = kPhoneSelect;
    const double h = bounds().height();
    const double flag = scaledToWidth(st.flagSide);
    m_code->setFont(appFont(scaledToWidth(st.textFont), kit::FontWeight::Semibold));
    // Half the side as radius makes the square flag a circle, with the clipping set in the
    // constructor.
    m_flag->setCornerRadius(flag / 2);
    m_flag->setFrame({scaledToWidth(st.flagLeading), (h - flag) / 2, flag, flag});
    const QSizeF code = m_code->intrinsicContentSize();
    // With unscaled lengths and a code 30 wide, the flag ends at 32, the code runs from 40 to 70
    // and the triangle from 78 to 86. The part is then 94 wide, with the separator at 93.
    const double codeX = m_flag->frame().right() + scaledToWidth(st.codeGap);
    m_code->setFrame({codeX, (h - code.height()) / 2, code.width(), code.height()});
    const double tri = scaledToWidth(st.triangleSide);
    m_triangle->setFrame({codeX + code.width() + scaledToWidth(st.codeGap), (h - tri) / 2, tri, tri});
    m_line->setFrame({bounds().width() - kPhoneSelectLineWidth, (h - scaledToWidth(st.lineHeight)) / 2, kPhoneSelectLineWidth, scaledToWidth(st.lineHeight)});
}

#include "moc_BVLoginPhoneSelect.cpp"
