#include "base/orderform/BVInsufficientFundsAlertView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/progress/BVProgressHUD.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVUIConfigStore.h"
#include "kit/controller/NavigationController.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/BehaviorRelay.h"
#include "sys/Localization.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the alert's card, scaled to the screen width where used.
struct InsufficientFundsStyle {
    double tabletWidth = 260;
    double phoneWidthInset = 60;  // the card's width short of the screen's on a phone
    double titleTop = 24;
    double tipInset = 20;         // the tip from the card's sides
    double tipTop = 20;
    double buttonTop = 22;
    double buttonHeight = Design::buttonHeight;
    double buttonPadding = 60;    // on each side of a button's title
    double titleFont = Design::subtitleFont;
    double tipFont = Design::bodyFont;
    double buttonFont = Design::bodyFont;
};
constexpr InsufficientFundsStyle kInsufficientFunds{};

// Unscaled: the corner radii of the card and its buttons.
constexpr double kInsufficientFundsCardRadius = 20;
constexpr double kInsufficientFundsButtonRadius = 12;

kit::Button* makeAlertButton(const QString& title, bool filled) {
    auto* button = new kit::Button(title);
    button->setCornerRadius(kInsufficientFundsButtonRadius);
    button->setClipsToBounds(true);
    button->setBackgroundColor(filled ? GlobalPicker::themeBlueColor() : QColor(Qt::transparent), kit::StateNormal);
    button->setTitleColor(filled ? GlobalPicker::textOnAccent() : GlobalPicker::themeBlueColor());
    button->titleLabel()->setFont(appFont(scaledToWidth(kInsufficientFunds.buttonFont), filled ? kit::FontWeight::Medium : kit::FontWeight::Regular));
    button->setContentEdgeInsets({0, scaledToWidth(kInsufficientFunds.buttonPadding), 0, scaledToWidth(kInsufficientFunds.buttonPadding)});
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
    card->setCornerRadius(kInsufficientFundsCardRadius);
    card->setClipsToBounds(true);
    addSubview(card);
    card->makeConstraints([this](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        if (isIPad()) make.width().equalTo(scaledToWidth(kInsufficientFunds.tabletWidth));
        else make.width().equalTo(this).offset(-scaledToWidth(kInsufficientFunds.phoneWidthInset));
    });
    auto* title = OrderFormStyle::addLabel(card, sys::localized(QStringLiteral("温馨提示")), kInsufficientFunds.titleFont, kit::FontWeight::Medium);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kInsufficientFunds.titleTop));
        make.centerX().equalToSuperview();
    });
    auto* tip = OrderFormStyle::addLabel(card, sys::localized(QStringLiteral("您的可用保证金不足，请调整资产后再操作")), kInsufficientFunds.tipFont,
                                         kit::FontWeight::Regular, 0.5);
    tip->setNumberOfLines(0);
    tip->setTextAlignment(kit::TextAlignment::Center);
    tip->makeConstraints([title](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kInsufficientFunds.tipInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kInsufficientFunds.tipInset));
        make.top().equalTo(title->anchors().bottom()).offset(scaledToWidth(kInsufficientFunds.tipTop));
    });
    auto* sure = makeAlertButton(sys::localized(QStringLiteral("调整资产")), true);
    auto* cancel = makeAlertButton(sys::localized(QStringLiteral("取消")), false);
    card->addSubview(sure);
    card->addSubview(cancel);
    sure->makeConstraints([tip](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(tip->anchors().bottom()).offset(scaledToWidth(kInsufficientFunds.buttonTop));
        make.height().equalTo(scaledToWidth(kInsufficientFunds.buttonHeight));
    });
    cancel->makeConstraints([sure](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(sure->anchors().bottom());
        make.height().equalTo(scaledToWidth(kInsufficientFunds.buttonHeight));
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
