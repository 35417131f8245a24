#include "base/popup/BVDepositRecordDeleteView.h"

#include "base/palette/BasePalette.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "sys/Device.h"
#include "sys/Localization.h"

#include <QPointer>
#include <utility>

BVDepositRecordDeleteView::BVDepositRecordDeleteView(const QString& text, std::function<void()> sureBlock, QWidget* parent)
    : kit::View(parent), m_sureBlock(std::move(sureBlock)) {
    setBackgroundColor(GlobalPicker::backdropDeep());
    // The presenter pops the first subview: the card.
    m_bgCoverView = new kit::View;
    m_bgCoverView->setCornerRadius(20);
    m_bgCoverView->setClipsToBounds(true);
    kit::themeBackgroundColor(m_bgCoverView, GlobalPicker::themeBackgroundElevated());
    addSubview(m_bgCoverView);
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("温馨提示")));
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_tipLabel = new kit::Label(text);
    m_tipLabel->setNumberOfLines(0);
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextRecordDeleteTip());
    m_sureButton = new kit::Button(sys::localized(QStringLiteral("确定")));
    m_sureButton->setTitleColor(GlobalPicker::textOnAccent());
    m_sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_sureButton->setCornerRadius(12);
    m_sureButton->setClipsToBounds(true);
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->setCornerRadius(12);
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_tipLabel, m_sureButton, m_cancelButton}) m_bgCoverView->addSubview(v);
    QPointer<BVDepositRecordDeleteView> weak(this);
    m_sureButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->sureButtonAction();
    });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->cancelButtonAction();
    });
}

void BVDepositRecordDeleteView::sureButtonAction() {
    const std::function<void()> sure = std::exchange(m_sureBlock, nullptr);
    BVAlertView::hideAlert();
    if (sure) sure();
}

void BVDepositRecordDeleteView::cancelButtonAction() {
    m_sureBlock = nullptr;
    BVAlertView::hideAlert();
}

void BVDepositRecordDeleteView::layoutSubviews() {
    const auto s = [](double v) { return scaledToWidth(v); };
    m_titleLabel->setFont(appFont(s(16), kit::FontWeight::Medium));
    m_tipLabel->setFont(appFont(s(14)));
    m_sureButton->titleLabel()->setFont(appFont(s(16), kit::FontWeight::Medium));
    m_cancelButton->titleLabel()->setFont(appFont(s(16)));
    const QRectF b = bounds();
    const double width = sys::Device::isPad() ? s(260) : std::max(0.0, b.width() - s(60));
    const double titleHeight = m_titleLabel->intrinsicContentSize().height();
    m_titleLabel->setFrame({0, s(24), width, titleHeight});
    const double tipWidth = std::max(0.0, width - s(60));
    const double tipTop = s(24) + titleHeight + s(20);
    const double tipHeight = m_tipLabel->sizeThatFits(QSizeF(tipWidth, 1e6)).height();
    m_tipLabel->setFrame({s(30), tipTop, tipWidth, tipHeight});
    const double sureTop = tipTop + tipHeight + s(22);
    m_sureButton->setFrame({s(22), sureTop, std::max(0.0, width - s(44)), s(45)});
    m_cancelButton->setFrame({s(22), sureTop + s(45), std::max(0.0, width - s(44)), s(47)});
    const double height = sureTop + s(45) + s(47);
    m_bgCoverView->setFrame({b.center().x() - width / 2, b.center().y() - height / 2, width, height});
}

#include "moc_BVDepositRecordDeleteView.cpp"
