/*
 * Draws the small parts around the indicator tables: section headers, the note below the list and
 * the pill that opens the glossary. Each view creates its labels once with translated text, then
 * sets fonts and frames again at every layout, because both are scaled to the screen width. The
 * note's height is asked for before the view exists, so preferredHeight measures the same text on
 * its own and has to agree with that view's layout.
 */
#include "trade/indicators/BVIndicatorSettingsViews.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/palette/TradePalette.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <QPointer>

namespace {

// Design lengths of the indicator settings' header, footer and glossary button, scaled to the screen width where used.
struct IndicatorSettingsPartsStyle {
    // The glossary button
    double glossaryFontSize = Design::captionFont;
    // Half of glossaryHeight, which makes the pill's ends full half circles; change the two
    // together.
    double glossaryRadius = 13;
    double glossaryHeight = 26;
    double glossaryIconSide = 14;
    double glossaryPadding = 10;     // the text and the icon from the plate's ends
    double glossaryIconGap = 6;      // between the text and the icon
    double glossaryLeading = 16;
    // The footer's tip
    double tipFontSize = Design::captionFont;
    double tipInset = 16;            // from the sides and the top
    double tipSides = 32;            // both side insets together
    // Takes in the top inset: of the 36, 16 lie above the tip and 20 below it.
    double tipVerticalPadding = 36;  // above and below the tip together
};
constexpr IndicatorSettingsPartsStyle kIndicatorSettingsParts;

// Unscaled: the glossary plate's outline.
constexpr double kIndicatorGlossaryBorderWidth = 1;

} // namespace

BVIndicatorDescriptionFooter::BVIndicatorDescriptionFooter(QString titleKey, QString textKey, QWidget* parent)
    : kit::View(parent), m_titleKey(std::move(titleKey)), m_textKey(std::move(textKey)), m_bgView(new kit::Button),
      m_label(new kit::Label(sys::localized(QStringLiteral("指标介绍")))), m_imageView(new kit::ImageView) {
    setBackgroundColor(Qt::transparent);
    m_bgView->setClipsToBounds(true);
    m_bgView->setBorderWidth(kIndicatorGlossaryBorderWidth);
    m_bgView->setBorderColor(GlobalPicker::themeBlueColor());
    m_label->setTextColor(GlobalPicker::themeBlueColor());
    m_label->setTextAlignment(kit::TextAlignment::Center);
    // Template rendering makes the icon take the tint colour set next instead of its own colours.
    m_imageView->setImage(kit::Image::named(QStringLiteral("trade_info")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_imageView->setTintColor(GlobalPicker::themeBlueColor());
    m_bgView->addSubview(m_label);
    m_bgView->addSubview(m_imageView);
    addSubview(m_bgView);
    QPointer<BVIndicatorDescriptionFooter> self(this);
    m_bgView->addAction(kit::ControlEvent::TouchUpInside, [self] {
        if (self) self->openGlossary();
    });
}

// Needs a view controller around the footer, both to clear the focus and to open the route from;
// without one the tap is ignored.
void BVIndicatorDescriptionFooter::openGlossary() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    // A field still being edited gives up the focus before the glossary opens.
    if (QWidget* focused = owner->view()->focusWidget()) focused->clearFocus();
    // The route carries the finished translations, not the keys: the title under "a" and the
    // description under "b".
    const QString route = appendingQueryItems(QStringLiteral("bv://page/keywords"), {{QStringLiteral("a"), sys::localized(m_titleKey)},
                                                                                    {QStringLiteral("b"), sys::localized(m_textKey)}});
    BVURLNavigator::shared().open(route, owner);
}

// The pill is as wide as its text needs. At a scale of 1 with a text 52 wide the plate is 10 + 52
// + 6 + 14 + 10 = 92; the label starts at 10 and the icon at 68, which leaves 10 after it.
void BVIndicatorDescriptionFooter::layoutSubviews() {
    kit::View::layoutSubviews();
    const IndicatorSettingsPartsStyle& st = kIndicatorSettingsParts;
    m_label->setFont(appFont(scaledToWidth(st.glossaryFontSize)));
    m_bgView->setCornerRadius(scaledToWidth(st.glossaryRadius));
    const QSizeF text = m_label->intrinsicContentSize();
    const double height = scaledToWidth(st.glossaryHeight), icon = scaledToWidth(st.glossaryIconSide);
    const double width = scaledToWidth(st.glossaryPadding) + text.width() + scaledToWidth(st.glossaryIconGap) + icon + scaledToWidth(st.glossaryPadding);
    const bool rtl = isInterfaceRightToLeft();
    kit::LeadingPlacer{bounds().width(), rtl}(m_bgView, scaledToWidth(st.glossaryLeading), bounds().height() - height, width, height);
    // The label and the icon are placed within the plate, so this second placer mirrors over the
    // plate's width and not over the footer's.
    const kit::LeadingPlacer inPlate{width, rtl};
    inPlate(m_label, scaledToWidth(st.glossaryPadding), (height - text.height()) / 2, text.width(), text.height());
    inPlate(m_imageView, scaledToWidth(st.glossaryPadding) + text.width() + scaledToWidth(st.glossaryIconGap), (height - icon) / 2, icon, icon);
}

// Font size and leading come in as unscaled design lengths and are scaled at layout; a caller that
// passes scaled values would have them scaled twice.
BVIndicatorHeaderView::BVIndicatorHeaderView(const QString& titleKey, double fontSize, double leading, QWidget* parent)
    : kit::View(parent), m_titleLabel(new kit::Label(sys::localized(titleKey))), m_fontSize(fontSize), m_leading(leading) {
    setBackgroundColor(Qt::transparent);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextCaption());
    addSubview(m_titleLabel);
}

void BVIndicatorHeaderView::layoutSubviews() {
    kit::View::layoutSubviews();
    m_titleLabel->setFont(appFont(scaledToWidth(m_fontSize)));
    const QSizeF size = m_titleLabel->intrinsicContentSize();
    kit::LeadingPlacer{bounds().width(), isInterfaceRightToLeft()}(m_titleLabel, scaledToWidth(m_leading), (bounds().height() - size.height()) / 2,
                                                                   size.width(), size.height());
}

BVIndicatorFooterView::BVIndicatorFooterView(QWidget* parent)
    : kit::View(parent), m_tipLabel(new kit::Label(sys::localized(QStringLiteral("指标设置描述")))) {
    setBackgroundColor(Qt::transparent);
    m_tipLabel->setNumberOfLines(0);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextHint());
    addSubview(m_tipLabel);
}

// Wraps the translated tip at the screen's width less both side insets, then adds the padding and
// the bottom safe area. A text 30 high with a safe area of 34 gives 30 + 36 + 34 = 100 at a scale
// of 1. Text, font and insets have to stay the same as in layoutSubviews, or the note is cut off
// or leaves a gap.
double BVIndicatorFooterView::preferredHeight() {
    const double width = screenWidth() - scaledToWidth(kIndicatorSettingsParts.tipSides);
    const QFontMetricsF metrics(appFont(scaledToWidth(kIndicatorSettingsParts.tipFontSize)));
    // The height of 1e6 stands for no limit, so only the width decides where the text wraps.
    const double text = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, sys::localized(QStringLiteral("指标设置描述"))).height();
    return text + scaledToWidth(kIndicatorSettingsParts.tipVerticalPadding) + bottomSafeAreaInset();
}

// The label keeps to its own height at the top; the rest of preferredHeight, the safe area
// included, stays empty below it.
void BVIndicatorFooterView::layoutSubviews() {
    kit::View::layoutSubviews();
    m_tipLabel->setFont(appFont(scaledToWidth(kIndicatorSettingsParts.tipFontSize)));
    const double inset = scaledToWidth(kIndicatorSettingsParts.tipInset);
    const double width = bounds().width() - 2 * inset;
    const QSizeF size = m_tipLabel->sizeThatFits(QSizeF(width, 1e6));
    m_tipLabel->setFrame(QRectF(inset, inset, width, size.height()));
}

#include "moc_BVIndicatorSettingsViews.cpp"
