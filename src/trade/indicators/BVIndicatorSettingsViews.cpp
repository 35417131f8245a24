#include "trade/indicators/BVIndicatorSettingsViews.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/palette/TradePalette.h"

#include <QFontMetricsF>
#include <QPointer>

BVIndicatorDescriptionFooter::BVIndicatorDescriptionFooter(QString titleKey, QString textKey, QWidget* parent)
    : kit::View(parent), m_titleKey(std::move(titleKey)), m_textKey(std::move(textKey)), m_bgView(new kit::Button),
      m_label(new kit::Label(sys::localized(QStringLiteral("指标介绍")))), m_imageView(new kit::ImageView) {
    setBackgroundColor(Qt::transparent);
    m_bgView->setClipsToBounds(true);
    m_bgView->setBorderWidth(1);
    m_bgView->setBorderColor(GlobalPicker::themeBlueColor());
    m_label->setTextColor(GlobalPicker::themeBlueColor());
    m_label->setTextAlignment(kit::TextAlignment::Center);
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

void BVIndicatorDescriptionFooter::openGlossary() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    if (QWidget* focused = owner->view()->focusWidget()) focused->clearFocus();
    const QString route = appendingQueryItems(QStringLiteral("bv://page/keywords"), {{QStringLiteral("a"), sys::localized(m_titleKey)},
                                                                                    {QStringLiteral("b"), sys::localized(m_textKey)}});
    BVURLNavigator::shared().open(route, owner);
}

void BVIndicatorDescriptionFooter::layoutSubviews() {
    kit::View::layoutSubviews();
    const auto s = [](double v) { return scaledToWidth(v); };
    m_label->setFont(appFont(s(12)));
    m_bgView->setCornerRadius(s(13));
    const QSizeF text = m_label->intrinsicContentSize();
    const double height = s(26), icon = s(14);
    const double width = s(10) + text.width() + s(6) + icon + s(10);
    const bool rtl = isInterfaceRightToLeft();
    kit::LeadingPlacer{bounds().width(), rtl}(m_bgView, s(16), bounds().height() - height, width, height);
    const kit::LeadingPlacer inPlate{width, rtl};
    inPlate(m_label, s(10), (height - text.height()) / 2, text.width(), text.height());
    inPlate(m_imageView, s(10) + text.width() + s(6), (height - icon) / 2, icon, icon);
}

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

double BVIndicatorFooterView::preferredHeight() {
    const double width = screenWidth() - scaledToWidth(32);
    const QFontMetricsF metrics(appFont(scaledToWidth(12)));
    const double text = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, sys::localized(QStringLiteral("指标设置描述"))).height();
    return text + scaledToWidth(36) + bottomSafeAreaInset();
}

void BVIndicatorFooterView::layoutSubviews() {
    kit::View::layoutSubviews();
    m_tipLabel->setFont(appFont(scaledToWidth(12)));
    const double inset = scaledToWidth(16);
    const double width = bounds().width() - 2 * inset;
    const QSizeF size = m_tipLabel->sizeThatFits(QSizeF(width, 1e6));
    m_tipLabel->setFrame(QRectF(inset, inset, width, size.height()));
}

#include "moc_BVIndicatorSettingsViews.cpp"
