/*
 * Lays out a quote card with a title, a hairline below it and three columns that each show a value
 * above its caption. The constructor creates all labels through setupUI, so the setters can be
 * called as soon as the object exists. Until then the values show dashes. The setters only write
 * text and colours to the labels: the price gets its colour together with its text, while the
 * amount and the rate share one set separately.
 */
#include "trade/alerts/page/BVPriceAlertsInfoView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "trade/palette/TradePalette.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Design lengths of the quote card above a price alert, scaled to the screen width where used.
struct AlertInfoStyle {
    double sideInset = Design::sideInset; // the title, the rule and the outer columns
    double titleTop = 10;
    // Counted from the card's top, not from the title, which has 36 - 10 = 26 to fit in.
    double ruleTop = 36;
    double captionBottom = 14;       // the captions above the card's bottom
    double valueGap = 6;             // between a value and its caption
    double captionFont = 10;
    double valueFont = 13;
    double titleFont = Design::bodyFont;
};
constexpr AlertInfoStyle kAlertInfo{};

// Unscaled: the card's corner radius.
constexpr double kAlertInfoRadius = 14;

kit::Label* infoCaption(const QString& source) {
    auto* label = new kit::Label(sys::localized(source));
    label->setFont(appFont(scaledToWidth(kAlertInfo.captionFont)));
    kit::themeTextColor(label, GlobalPicker::themeTextHint());
    return label;
}

// Unlike a caption, `text` is shown as it is, without a lookup. The red is a fixed starting
// colour, not bound to the theme, and stays until setPriceInfo or setChangeColor replaces it.
kit::Label* infoValue(const QString& text, kit::TextAlignment alignment) {
    auto* label = new kit::Label(text);
    label->setFont(appFont(scaledToWidth(kAlertInfo.valueFont), kit::FontWeight::Semibold));
    label->setTextAlignment(alignment);
    label->setTextColor(GlobalPicker::warningRed());
    return label;
}

} // namespace

BVPriceAlertsInfoView::BVPriceAlertsInfoView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kAlertInfoRadius);
    setClipsToBounds(true);
    setupUI();
}

// The title and the rule hang from the card's top and the columns from its bottom, with nothing
// joining the two groups. The card therefore gets no height from its content; whoever places it
// has to set one.
void BVPriceAlertsInfoView::setupUI() {
    m_titleLabel = new kit::Label(QStringLiteral("--"));
    m_titleLabel->setFont(appFont(scaledToWidth(kAlertInfo.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeHairline());
    // Starts with the buy caption, which is what setPriceType(1) shows.
    m_priceTitleLabel = infoCaption(QStringLiteral("买入价"));
    m_chgTitleLabel = infoCaption(QStringLiteral("涨跌幅"));
    m_changeAmountTitleLabel = infoCaption(QStringLiteral("涨跌额"));
    m_priceValueLabel = infoValue(QStringLiteral("--"), kit::TextAlignment::Left);
    m_chgValueLabel = infoValue(QStringLiteral("--%"), kit::TextAlignment::Right);
    m_chgAmountValueLabel = infoValue(QStringLiteral("--"), kit::TextAlignment::Natural);
    // The element type is spelled out because the list mixes label and view pointers, from which
    // the compiler could not deduce a common type.
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_lineView, m_priceTitleLabel, m_chgTitleLabel,
                                                         m_changeAmountTitleLabel, m_priceValueLabel, m_chgValueLabel,
                                                         m_chgAmountValueLabel})
        addSubview(v);
    // The thickness of one physical pixel: 1 / 2 = 0.5 at a ratio of 2, about 0.33 at 3. Without a
    // screen, or with a ratio below 1, it is 1. It is not scaled to the width, as that would make
    // it miss the whole pixel.
    const double pixel = 1.0 / std::max(1.0, QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertInfo.sideInset));
        make.top().equalToSuperview().offset(scaledToWidth(kAlertInfo.titleTop));
    });
    m_lineView->makeConstraints([pixel](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertInfo.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertInfo.sideInset));
        make.top().equalToSuperview().offset(scaledToWidth(kAlertInfo.ruleTop));
        make.height().equalTo(pixel);
    });
    // `side` is -1 for the left column, 0 for the centre and 1 for the right. The caption stands
    // on the card's bottom inset and the value stands on the caption, so a taller caption raises
    // its value. The columns do not limit each other's width.
    const auto column = [](kit::Label* caption, kit::Label* value, int side) {
        caption->makeConstraints([side](kit::ConstraintMaker& make) {
            if (side < 0) make.leading().equalToSuperview().offset(scaledToWidth(kAlertInfo.sideInset));
            else if (side > 0) make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertInfo.sideInset));
            else make.centerX().equalToSuperview();
            make.bottom().equalToSuperview().offset(-scaledToWidth(kAlertInfo.captionBottom));
        });
        value->makeConstraints([side, caption](kit::ConstraintMaker& make) {
            if (side < 0) make.leading().equalToSuperview().offset(scaledToWidth(kAlertInfo.sideInset));
            else if (side > 0) make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertInfo.sideInset));
            else make.centerX().equalToSuperview();
            make.bottom().equalTo(caption->anchors().top()).offset(-scaledToWidth(kAlertInfo.valueGap));
        });
    };
    // On screen the order is price, amount, rate. The "chg" caption and value without "Amount" in
    // their names are the rate.
    column(m_priceTitleLabel, m_priceValueLabel, -1);
    column(m_changeAmountTitleLabel, m_chgAmountValueLabel, 0);
    column(m_chgTitleLabel, m_chgValueLabel, 1);
}

void BVPriceAlertsInfoView::setProductName(const QString& name) { m_titleLabel->setText(name); }

// Changes only the caption; the matching price has to come through setPriceInfo.
void BVPriceAlertsInfoView::setPriceType(int type) {
    m_priceTitleLabel->setText(sys::localized(type == 1 ? QStringLiteral("买入价") : QStringLiteral("卖出价")));
}

void BVPriceAlertsInfoView::setPriceInfo(const QString& text, const QColor& color) {
    m_priceValueLabel->setText(text);
    m_priceValueLabel->setTextColor(color);
}

void BVPriceAlertsInfoView::setChangeAmount(const QString& text) { m_chgAmountValueLabel->setText(text); }
// Nothing is appended, so `text` must bring its own percent sign, as the "--%" placeholder does.
void BVPriceAlertsInfoView::setChangeRate(const QString& text) { m_chgValueLabel->setText(text); }

// Leaves the price's colour alone.
void BVPriceAlertsInfoView::setChangeColor(const QColor& color) {
    m_chgAmountValueLabel->setTextColor(color);
    m_chgValueLabel->setTextColor(color);
}

#include "moc_BVPriceAlertsInfoView.cpp"
