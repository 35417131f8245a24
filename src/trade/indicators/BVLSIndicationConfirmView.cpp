#include "trade/indicators/BVLSIndicationConfirmView.h"

#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "trade/palette/TradePalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

BVLSIndicationConfirmView::BVLSIndicationConfirmView(const QString& tip, std::function<void()> sureBlock, std::function<void()> cancelBlock,
                                                     const QString& sureTitle, const QString& cancelTitle)
    : m_sureBlock(std::move(sureBlock)), m_cancelBlock(std::move(cancelBlock)), m_bgCoverView(new kit::View),
      m_titleLabel(new kit::Label(sys::localized(QStringLiteral("温馨提示")))), m_tipLabel(new kit::Label(tip)),
      m_sureButton(new kit::Button(sureTitle.isEmpty() ? sys::localized(QStringLiteral("保存")) : sureTitle)),
      m_cancelButton(new kit::Button(cancelTitle.isEmpty() ? sys::localized(QStringLiteral("放弃")) : cancelTitle)) {
    setBackgroundColor(GlobalPicker::backdropDeepLandscape());
    kit::themeBackgroundColor(m_bgCoverView, GlobalPicker::themeBackgroundElevated());
    m_bgCoverView->setCornerRadius(20);
    m_bgCoverView->setClipsToBounds(true);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_tipLabel->setNumberOfLines(0);
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextHint());
    m_sureButton->setTitleColor(GlobalPicker::textOnAccent());
    m_sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_sureButton->setCornerRadius(12);
    m_sureButton->setClipsToBounds(true);
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->setBackgroundColor(Qt::transparent);
    m_cancelButton->setCornerRadius(12);
    m_cancelButton->setClipsToBounds(true);
    m_sureButton->addAction(kit::ControlEvent::TouchUpInside, [this] { sureButtonAction(); });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [this] { cancelButtonAction(); });
    addSubview(m_bgCoverView);
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_tipLabel), static_cast<kit::View*>(m_sureButton),
                         static_cast<kit::View*>(m_cancelButton)})
        m_bgCoverView->addSubview(v);
}

void BVLSIndicationConfirmView::sureButtonAction() { BVAlertView::hideAlertAndCallBlock(m_sureBlock); }
void BVLSIndicationConfirmView::cancelButtonAction() { BVAlertView::hideAlertAndCallBlock(m_cancelBlock); }

void BVLSIndicationConfirmView::layoutSubviews() {
    kit::View::layoutSubviews();
    const auto s = [](double v) { return scaledToWidth(v); };
    m_titleLabel->setFont(appFont(s(16), kit::FontWeight::Medium));
    m_tipLabel->setFont(appFont(s(14)));
    m_sureButton->titleLabel()->setFont(appFont(s(14), kit::FontWeight::Medium));
    m_cancelButton->titleLabel()->setFont(appFont(s(14)));
    const double width = s(260);
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    m_titleLabel->setFrame(QRectF((width - title.width()) / 2, s(24), title.width(), title.height()));
    const double tipTop = s(24) + title.height() + s(20);
    const double tipWidth = width - 2 * s(30);
    const double tipHeight = m_tipLabel->sizeThatFits(QSizeF(tipWidth, 1e6)).height();
    m_tipLabel->setFrame(QRectF(s(30), tipTop, tipWidth, tipHeight));
    const double sureTop = tipTop + tipHeight + s(22);
    m_sureButton->setFrame(QRectF(s(22), sureTop, width - 2 * s(22), s(44)));
    m_cancelButton->setFrame(QRectF(s(22), sureTop + s(44), width - 2 * s(22), s(44)));
    const double height = sureTop + 2 * s(44);
    m_bgCoverView->setFrame(QRectF((bounds().width() - width) / 2, (bounds().height() - height) / 2, width, height));
}

#include "moc_BVLSIndicationConfirmView.cpp"
