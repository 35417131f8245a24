#include "trade/indicators/BVLSIndicationConfirmView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the landscape keep-or-discard alert, scaled to the screen width where used.
struct LandscapeConfirmStyle {
    double titleFontSize = Design::subtitleFont;
    double bodyFontSize = Design::bodyFont; // the tip and both buttons
    double cardWidth = 260;
    double titleTop = 24;
    double tipTop = 20;          // under the title
    double tipInset = 30;        // the tip from the card's sides
    double buttonTop = 22;       // under the tip
    double buttonInset = 22;     // the buttons from the card's sides
    double buttonHeight = Design::buttonHeight;
};
constexpr LandscapeConfirmStyle kLandscapeConfirm;

// Unscaled: the card's and the buttons' corners.
constexpr double kLandscapeConfirmCardRadius = 20;
constexpr double kLandscapeConfirmButtonRadius = 12;

} // namespace

BVLSIndicationConfirmView::BVLSIndicationConfirmView(const QString& tip, std::function<void()> sureBlock, std::function<void()> cancelBlock,
                                                     const QString& sureTitle, const QString& cancelTitle)
    : m_sureBlock(std::move(sureBlock)), m_cancelBlock(std::move(cancelBlock)), m_bgCoverView(new kit::View),
      m_titleLabel(new kit::Label(sys::localized(QStringLiteral("温馨提示")))), m_tipLabel(new kit::Label(tip)),
      m_sureButton(new kit::Button(sureTitle.isEmpty() ? sys::localized(QStringLiteral("保存")) : sureTitle)),
      m_cancelButton(new kit::Button(cancelTitle.isEmpty() ? sys::localized(QStringLiteral("放弃")) : cancelTitle)) {
    setBackgroundColor(GlobalPicker::backdropDeepLandscape());
    kit::themeBackgroundColor(m_bgCoverView, GlobalPicker::themeBackgroundElevated());
    m_bgCoverView->setCornerRadius(kLandscapeConfirmCardRadius);
    m_bgCoverView->setClipsToBounds(true);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_tipLabel->setNumberOfLines(0);
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextHint());
    m_sureButton->setTitleColor(GlobalPicker::textOnAccent());
    m_sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_sureButton->setCornerRadius(kLandscapeConfirmButtonRadius);
    m_sureButton->setClipsToBounds(true);
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->setBackgroundColor(Qt::transparent);
    m_cancelButton->setCornerRadius(kLandscapeConfirmButtonRadius);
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
    const LandscapeConfirmStyle& st = kLandscapeConfirm;
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFontSize), kit::FontWeight::Medium));
    m_tipLabel->setFont(appFont(scaledToWidth(st.bodyFontSize)));
    m_sureButton->titleLabel()->setFont(appFont(scaledToWidth(st.bodyFontSize), kit::FontWeight::Medium));
    m_cancelButton->titleLabel()->setFont(appFont(scaledToWidth(st.bodyFontSize)));
    const double width = scaledToWidth(st.cardWidth);
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    m_titleLabel->setFrame(QRectF((width - title.width()) / 2, scaledToWidth(st.titleTop), title.width(), title.height()));
    const double tipTop = scaledToWidth(st.titleTop) + title.height() + scaledToWidth(st.tipTop);
    const double tipWidth = width - 2 * scaledToWidth(st.tipInset);
    const double tipHeight = m_tipLabel->sizeThatFits(QSizeF(tipWidth, 1e6)).height();
    m_tipLabel->setFrame(QRectF(scaledToWidth(st.tipInset), tipTop, tipWidth, tipHeight));
    const double sureTop = tipTop + tipHeight + scaledToWidth(st.buttonTop);
    m_sureButton->setFrame(QRectF(scaledToWidth(st.buttonInset), sureTop, width - 2 * scaledToWidth(st.buttonInset), scaledToWidth(st.buttonHeight)));
    m_cancelButton->setFrame(QRectF(scaledToWidth(st.buttonInset), sureTop + scaledToWidth(st.buttonHeight), width - 2 * scaledToWidth(st.buttonInset), scaledToWidth(st.buttonHeight)));
    const double height = sureTop + 2 * scaledToWidth(st.buttonHeight);
    m_bgCoverView->setFrame(QRectF((bounds().width() - width) / 2, (bounds().height() - height) / 2, width, height));
}

#include "moc_BVLSIndicationConfirmView.cpp"
