#include "home/activities/BVActivityDetailDemoView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "home/palette/HomePalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <cmath>

namespace {
double demoScaled(double v) { return scaledToWidth(v); }
} // namespace

BVActivityDetailDemoView::BVActivityDetailDemoView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(GlobalPicker::activityDemoCover());
    m_bgCoverView = new kit::View;
    kit::themeBackgroundColor(m_bgCoverView, GlobalPicker::themeBackgroundElevated());
    m_bgCoverView->setCornerRadius(20);
    m_bgCoverView->setClipsToBounds(true);
    m_tipLabel = new kit::Label(sys::localized(QStringLiteral("您当前为模拟账户，无法参与活动，请切换到真实账户。")));
    m_tipLabel->setNumberOfLines(0);
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextPrimary());
    m_sureButton = new kit::Button(sys::localized(QStringLiteral("切换到真实账户")));
    m_sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_sureButton->setTitleColor(GlobalPicker::textOnAccent());
    m_sureButton->setCornerRadius(12);
    m_sureButton->setClipsToBounds(true);
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("关闭")));
    m_cancelButton->setBackgroundColor(Qt::transparent);
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->setCornerRadius(12);
    m_cancelButton->setClipsToBounds(true);
    addSubview(m_bgCoverView);
    for (kit::View* v : std::initializer_list<kit::View*>{m_tipLabel, m_sureButton, m_cancelButton}) m_bgCoverView->addSubview(v);
    const rx::PublishSubject<bool> tigger = demoTrigger;
    m_sureButton->addAction(kit::ControlEvent::TouchUpInside, [tigger] { tigger.onNext(true); });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [tigger] { tigger.onNext(false); });
}

void BVActivityDetailDemoView::layoutSubviews() {
    const QRectF b = bounds();
    m_tipLabel->setFont(appFont(demoScaled(16), kit::FontWeight::Medium));
    m_sureButton->titleLabel()->setFont(appFont(demoScaled(14), kit::FontWeight::Medium));
    m_cancelButton->titleLabel()->setFont(appFont(demoScaled(14)));
    const double cardWidth = std::max(0.0, b.width() - demoScaled(isIPad() ? 258 : 58));
    const double textWidth = std::max(0.0, cardWidth - demoScaled(60));
    const double textHeight = std::ceil(m_tipLabel->sizeThatFits({textWidth, 1e6}).height());
    m_tipLabel->setFrame({demoScaled(30), demoScaled(24), textWidth, textHeight});
    const double buttonWidth = std::max(0.0, cardWidth - demoScaled(44));
    const double sureTop = demoScaled(24) + textHeight + demoScaled(22);
    m_sureButton->setFrame({demoScaled(22), sureTop, buttonWidth, demoScaled(45)});
    m_cancelButton->setFrame({demoScaled(22), sureTop + demoScaled(45), buttonWidth, demoScaled(47)});
    const double cardHeight = sureTop + demoScaled(45) + demoScaled(47);
    m_bgCoverView->setFrame({(b.width() - cardWidth) / 2, (b.height() - cardHeight) / 2, cardWidth, cardHeight});
}

#include "moc_BVActivityDetailDemoView.cpp"
