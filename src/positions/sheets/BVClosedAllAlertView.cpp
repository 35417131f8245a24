#include "positions/sheets/BVClosedAllAlertView.h"

#include "base/AppFont.h"
#include "base/BVAlertView.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

namespace {
double as(double v) { return scaledToWidth(v); }
} // namespace

BVClosedAllAlertView::BVClosedAllAlertView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(GlobalPicker::backdropDeep());
    m_bgCoverView = new kit::View;
    kit::themeBackgroundColor(m_bgCoverView, GlobalPicker::themeBackgroundElevated());
    m_bgCoverView->setCornerRadius(20);
    m_bgCoverView->setClipsToBounds(true);
    addSubview(m_bgCoverView);
    auto* title = new kit::Label(sys::localized(QStringLiteral("温馨提示")));
    title->setFont(appFont(as(16), kit::FontWeight::Medium));
    kit::themeTextColor(title, GlobalPicker::themeTextPrimary());
    auto* tip = new kit::Label(sys::localized(QStringLiteral("确定是否对所有可平仓订单执行平仓？")));
    tip->setFont(appFont(as(14)));
    tip->setNumberOfLines(0);
    tip->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(tip, GlobalPicker::themeTextPrimary().withAlpha(0.7));
    auto* warn = new kit::Label(sys::localized(QStringLiteral("(注: 休市状态下的订单无法平仓)")));
    warn->setFont(appFont(as(10), kit::FontWeight::Medium));
    warn->setNumberOfLines(0);
    warn->setTextAlignment(kit::TextAlignment::Center);
    warn->setTextColor(GlobalPicker::warningRed());
    m_sureButton = new kit::Button(sys::localized(QStringLiteral("确定")));
    m_sureButton->setTitleColor(GlobalPicker::textOnAccent());
    m_sureButton->titleLabel()->setFont(appFont(as(14), kit::FontWeight::Medium));
    m_sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_sureButton->setCornerRadius(12);
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->titleLabel()->setFont(appFont(as(14)));
    m_cancelButton->setCornerRadius(12);
    for (kit::View* view : std::initializer_list<kit::View*>{title, tip, warn, m_sureButton, m_cancelButton})
        m_bgCoverView->addSubview(view);
    m_bgCoverView->makeConstraints([](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        if (isIPad()) make.width().equalTo(as(260));
        else make.width().equalToSuperview().offset(-as(60));
    });
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(as(24));
        make.centerX().equalToSuperview();
    });
    tip->makeConstraints([title](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(as(30));
        make.trailing().equalToSuperview().offset(-as(30));
        make.top().equalTo(title->anchors().bottom()).offset(as(20));
    });
    warn->makeConstraints([tip](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(as(20));
        make.trailing().equalToSuperview().offset(-as(20));
        make.top().equalTo(tip->anchors().bottom()).offset(as(2));
    });
    m_sureButton->makeConstraints([warn](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(as(22));
        make.trailing().equalToSuperview().offset(-as(22));
        make.top().equalTo(warn->anchors().bottom()).offset(as(22));
        make.height().equalTo(as(45));
    });
    m_cancelButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(as(22));
        make.trailing().equalToSuperview().offset(-as(22));
        make.top().equalTo(m_sureButton->anchors().bottom());
        make.height().equalTo(as(45));
        make.bottom().equalToSuperview();
    });
    m_sureButton->addAction(kit::ControlEvent::TouchUpInside, [this] { sureButtonAction(); });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [this] { cancelButtonAction(); });
}

void BVClosedAllAlertView::sureButtonAction() {
    const auto block = sureBlock;
    BVAlertView::hideAlert();
    if (block) block();
}

void BVClosedAllAlertView::cancelButtonAction() { BVAlertView::hideAlert(); }

#include "moc_BVClosedAllAlertView.cpp"
