#include "home/activities/BVActivityDetailDemoView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "home/palette/HomePalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <algorithm>
#include <cmath>

namespace {

// Design lengths of the demo account's notice card, scaled to the screen width where used.
struct DemoNoticeStyle {
    double cardMargins = 58;         // the card's width short of the view's, both sides together
    double cardMarginsTablet = 258;
    double textSide = 30;            // the tip's inset from the card's sides
    double textTop = 24;
    double textFont = Design::subtitleFont;
    double buttonSide = 22;          // the buttons' inset from the card's sides
    double buttonGap = 22;           // between the tip and the switch button
    double buttonFont = Design::bodyFont;
    double sureHeight = 45;
    double cancelHeight = 47;
};
constexpr DemoNoticeStyle kDemoNotice{};

// Unscaled: the card's and the buttons' corners.
constexpr double kDemoCardRadius = 20;
constexpr double kDemoButtonRadius = 12;
} // namespace

BVActivityDetailDemoView::BVActivityDetailDemoView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(GlobalPicker::activityDemoCover());
    m_bgCoverView = new kit::View;
    kit::themeBackgroundColor(m_bgCoverView, GlobalPicker::themeBackgroundElevated());
    m_bgCoverView->setCornerRadius(kDemoCardRadius);
    m_bgCoverView->setClipsToBounds(true);
    m_tipLabel = new kit::Label(sys::localized(QStringLiteral("您当前为模拟账户，无法参与活动，请切换到真实账户。")));
    m_tipLabel->setNumberOfLines(0);
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextPrimary());
    m_sureButton = new kit::Button(sys::localized(QStringLiteral("切换到真实账户")));
    m_sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_sureButton->setTitleColor(GlobalPicker::textOnAccent());
    m_sureButton->setCornerRadius(kDemoButtonRadius);
    m_sureButton->setClipsToBounds(true);
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("关闭")));
    m_cancelButton->setBackgroundColor(Qt::transparent);
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->setCornerRadius(kDemoButtonRadius);
    m_cancelButton->setClipsToBounds(true);
    addSubview(m_bgCoverView);
    for (kit::View* v : std::initializer_list<kit::View*>{m_tipLabel, m_sureButton, m_cancelButton}) m_bgCoverView->addSubview(v);
    const rx::PublishSubject<bool> tigger = demoTrigger;
    m_sureButton->addAction(kit::ControlEvent::TouchUpInside, [tigger] { tigger.onNext(true); });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [tigger] { tigger.onNext(false); });
}

void BVActivityDetailDemoView::layoutSubviews() {
    const QRectF b = bounds();
    m_tipLabel->setFont(appFont(scaledToWidth(kDemoNotice.textFont), kit::FontWeight::Medium));
    m_sureButton->titleLabel()->setFont(appFont(scaledToWidth(kDemoNotice.buttonFont), kit::FontWeight::Medium));
    m_cancelButton->titleLabel()->setFont(appFont(scaledToWidth(kDemoNotice.buttonFont)));
    const double cardWidth = std::max(0.0, b.width() - scaledToWidth(isIPad() ? kDemoNotice.cardMarginsTablet : kDemoNotice.cardMargins));
    const double textWidth = std::max(0.0, cardWidth - scaledToWidth(2 * kDemoNotice.textSide));
    const double textHeight = std::ceil(m_tipLabel->sizeThatFits({textWidth, 1e6}).height());
    m_tipLabel->setFrame({scaledToWidth(kDemoNotice.textSide), scaledToWidth(kDemoNotice.textTop), textWidth, textHeight});
    const double buttonWidth = std::max(0.0, cardWidth - scaledToWidth(2 * kDemoNotice.buttonSide));
    const double sureTop = scaledToWidth(kDemoNotice.textTop) + textHeight + scaledToWidth(kDemoNotice.buttonGap);
    m_sureButton->setFrame({scaledToWidth(kDemoNotice.buttonSide), sureTop, buttonWidth, scaledToWidth(kDemoNotice.sureHeight)});
    m_cancelButton->setFrame({scaledToWidth(kDemoNotice.buttonSide), sureTop + scaledToWidth(kDemoNotice.sureHeight), buttonWidth,
                              scaledToWidth(kDemoNotice.cancelHeight)});
    const double cardHeight = sureTop + scaledToWidth(kDemoNotice.sureHeight) + scaledToWidth(kDemoNotice.cancelHeight);
    // Centred in the part of the notice that is on screen: a sheet at its short height stands
    // partly below the window's bottom, where a card centred in the whole notice would be out of
    // reach.
    double shownHeight = b.height();
    if (const QWidget* top = window(); top && top != this)
        shownHeight = std::clamp(top->height() - convertRect(b, nullptr).top(), 0.0, b.height());
    m_bgCoverView->setFrame({(b.width() - cardWidth) / 2, std::max(0.0, (shownHeight - cardHeight) / 2), cardWidth, cardHeight});
}

#include "moc_BVActivityDetailDemoView.cpp"
