#include "base/orderform/BVInsufficientFundsAlertView.h"

#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/progress/BVProgressHUD.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/GlobalPicker.h"
#include "foundation/stores/BVUIConfigStore.h"
#include "kit/controller/NavigationController.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/BehaviorRelay.h"
#include "sys/Localization.h"
#include "base/orderform/OrderFormStyle.h"

#include <QPointer>

using OrderFormStyle::s;

namespace {

kit::Button* makeAlertButton(const QString& title, bool filled) {
    auto* button = new kit::Button(title);
    button->setCornerRadius(12);
    button->setClipsToBounds(true);
    button->setBackgroundColor(filled ? GlobalPicker::themeBlueColor() : QColor(Qt::transparent), kit::StateNormal);
    button->setTitleColor(filled ? GlobalPicker::textOnAccent() : GlobalPicker::themeBlueColor());
    button->titleLabel()->setFont(appFont(s(14), filled ? kit::FontWeight::Medium : kit::FontWeight::Regular));
    button->setContentEdgeInsets({0, s(60), 0, s(60)});
    button->setContentHuggingPriority(1000, kit::Axis::Horizontal);
    button->setCompressionResistancePriority(1000, kit::Axis::Horizontal);
    return button;
}

} // namespace

BVInsufficientFundsAlertView::BVInsufficientFundsAlertView(std::function<void()> sureBlock, QWidget* parent)
    : kit::View(parent), m_sureBlock(std::move(sureBlock)) {
    setBackgroundColor(GlobalPicker::backdropDeep());
    auto* card = new kit::View;
    kit::themeBackgroundColor(card, GlobalPicker::themeBackgroundElevated());
    card->setCornerRadius(20);
    card->setClipsToBounds(true);
    addSubview(card);
    card->makeConstraints([this](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        if (isIPad()) make.width().equalTo(s(260));
        else make.width().equalTo(this).offset(-s(60));
    });
    auto* title = OrderFormStyle::addLabel(card, sys::localized(QStringLiteral("温馨提示")), 16, kit::FontWeight::Medium);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(s(24));
        make.centerX().equalToSuperview();
    });
    auto* tip = OrderFormStyle::addLabel(card, sys::localized(QStringLiteral("您的可用保证金不足，请调整资产后再操作")), 14,
                                         kit::FontWeight::Regular, 0.5);
    tip->setNumberOfLines(0);
    tip->setTextAlignment(kit::TextAlignment::Center);
    tip->makeConstraints([title](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(20));
        make.trailing().equalToSuperview().offset(-s(20));
        make.top().equalTo(title->anchors().bottom()).offset(s(20));
    });
    auto* sure = makeAlertButton(sys::localized(QStringLiteral("调整资产")), true);
    auto* cancel = makeAlertButton(sys::localized(QStringLiteral("取消")), false);
    card->addSubview(sure);
    card->addSubview(cancel);
    sure->makeConstraints([tip](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(tip->anchors().bottom()).offset(s(22));
        make.height().equalTo(s(44));
    });
    cancel->makeConstraints([sure](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(sure->anchors().bottom());
        make.height().equalTo(s(44));
        make.bottom().equalToSuperview();
    });
    sure->addAction(kit::ControlEvent::TouchUpInside, [this] { sureButtonAction(); });
    cancel->addAction(kit::ControlEvent::TouchUpInside, [this] { cancelButtonAction(); });
}

void BVInsufficientFundsAlertView::sureButtonAction() {
    auto action = m_sureBlock;  // the alert may be gone once hidden
    BVAlertView::hideAlert();
    if (action) action();
}

void BVInsufficientFundsAlertView::cancelButtonAction() { BVAlertView::hideAlert(); }

void showInsufficientFunds(const QString& demoMode, kit::ViewController* screen) {
    const bool demo = demoMode == QLatin1String("1");
    if (!demo && BVUIConfigStore::shared().uiConfigClose().value()) {
        BVProgressHUD::show(1, sys::localized(QStringLiteral("当前通道不可用")));
        return;
    }
    QPointer<kit::ViewController> weak(screen);
    BVAlertView::showAlert(new BVInsufficientFundsAlertView([weak, demo] {
        appNavigator().open(demo ? QStringLiteral("bv://account/adjusting/assets") : QStringLiteral("bv://account/deposit"),
                            weak ? weak->navigationController() : nullptr);
    }));
}

#include "moc_BVInsufficientFundsAlertView.cpp"
