#include "trade/alerts/BVMarketWatchPopupViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/button/BVSheetButton.h"
#include "chart/view/PriceAlertRoutes.h"
#include "network/BVAPISession.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Rx.h"
#include "sys/Device.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "trade/alerts/BVMarketWatchPopupViewModel.h"
#include "trade/alerts/page/BVPriceAlertsFrequencyParts.h"
#include "trade/alerts/page/SettingEveryButton.h"
#include "trade/alerts/page/SettingOnceButton.h"
#include "trade/kline/BVChartStreams.h"
#include "trade/kline/BVChartView.h"
#include "trade/landscape/BVLandscapeScreenKLineVC.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include <QPointer>

namespace {

struct WatchPopupStyle {
    double sheetHeight = 240;
    double buttonMargins = 32;           // the screen's width less the wide buttons'
    double landscapeButtonMargins = 120; // the same on a phone in landscape
    double titleTop = 20;
    double titleFontSize = Design::subtitleFont;
    double closeSize = 22;
    double closeCornerRadius = 12;
    double closeTrailing = 16;
    double onceTop = 12;                 // the "once" choice below the title
    double onceHeight = 60;
    double everyTop = 8;                 // the "every time" choice below the "once" one
    double everyHeight = 40;
    double saveBottom = 6;               // the save button above the safe area
    double saveHeight = 45;
    double saveFontSize = Design::bodyFont;
};
constexpr WatchPopupStyle kWatchPopup{};

// Unscaled: the close button's touch area beyond it and the save button's corners.
constexpr kit::Insets kWatchPopupCloseTouch{10, 10, 10, 10};
constexpr double kWatchPopupSaveRadius = 12;

// The wide buttons leave 32 at the sides, 120 on a phone in landscape.
double popupButtonWidth() {
    const QRect bounds = sys::Device::screenBounds();
    const bool landscapePhone = !isIPad() && bounds.width() > bounds.height();
    return screenWidth() - scaledToWidth(landscapePhone ? kWatchPopup.landscapeButtonMargins : kWatchPopup.buttonMargins);
}

// The nearest view among `widget` and its parents: a chart's tag is a plain widget inside the chart.
kit::View* nearestView(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* view = qobject_cast<kit::View*>(w)) return view;
    return nullptr;
}

QString chartInstrumentOf(QWidget* tag) {
    for (QWidget* w = tag; w; w = w->parentWidget())
        if (auto* host = qobject_cast<BVChartView*>(w)) return host->streams()->futureIdBehavior.value().value_or(QString());
    kit::View* view = nearestView(tag);
    for (kit::ViewController* c = view ? owningViewController(view) : nullptr; c; c = c->parentViewController()) {
        if (auto* landscape = qobject_cast<BVLandscapeScreenKLineVC*>(c))
            return landscape->streams() ? landscape->streams()->futureIdBehavior.value().value_or(QString()) : QString();
        const QVariant id = c->property("futureId");
        if (id.isValid() && !id.toString().isEmpty()) return id.toString();
    }
    return {};
}

} // namespace

void BVMarketWatchPopupViewController::installChartRoutes() {
    auto& routes = PriceAlertRoutes::shared();
    routes.isLoggedIn = [] { return ::isLoggedIn(); };
    routes.instrumentOf = chartInstrumentOf;
    routes.owningScreen = [](QWidget* widget) -> QWidget* {
        kit::View* view = nearestView(widget);
        kit::ViewController* screen = view ? owningViewController(view) : nullptr;
        return screen ? screen->view() : (widget ? widget->window() : nullptr);
    };
    routes.presentPriceWatch = [](QWidget* screenView, const QString& futureId, std::optional<QString> price) {
        auto* view = qobject_cast<kit::View*>(screenView);
        kit::ViewController* screen = view ? owningViewController(view) : nullptr;
        if (!screen) return;
        auto* popup = new BVMarketWatchPopupViewController(futureId);
        popup->price = std::move(price);
        presentPanModal(screen, popup);
    };
    routes.openLoginRoute = [](QWidget* screenView) {
        auto* view = qobject_cast<kit::View*>(screenView);
        appNavigator().open(QStringLiteral("bv://user/login"), view ? owningViewController(view) : nullptr);
    };
    routes.dismiss = [](QWidget* screenView, std::function<void()> done) {
        auto* view = qobject_cast<kit::View*>(screenView);
        kit::ViewController* screen = view ? owningViewController(view) : nullptr;
        if (screen) screen->dismiss(true, std::move(done));
        else if (done) done();
    };
}

BVMarketWatchPopupViewController::BVMarketWatchPopupViewController(const QString& futureId, std::optional<BVAlertServices> services,
                                                                           QObject* parent)
    : kit::ViewController(parent), m_futureId(futureId),
      m_viewModel(services ? std::make_shared<BVMarketWatchPopupViewModel>(std::move(*services)) : std::make_shared<BVMarketWatchPopupViewModel>()) {}

BVMarketWatchPopupViewController::~BVMarketWatchPopupViewController() = default;

BVPanModalFormHeight BVMarketWatchPopupViewController::longForm() const { return BVPanModalFormHeight::content(scaledToWidth(kWatchPopup.sheetHeight)); }

void BVMarketWatchPopupViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    const double width = popupButtonWidth();
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("频率设置")));
    m_titleLabel->setFont(appFont(scaledToWidth(kWatchPopup.titleFontSize), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextProminent());
    view()->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kWatchPopup.titleTop));
        make.centerX().equalToSuperview();
    });
    m_closeButton = makeSheetCloseButton();
    m_closeButton->setCornerRadius(scaledToWidth(kWatchPopup.closeCornerRadius));
    m_closeButton->setClipsToBounds(true);
    setHitAreaInsets(m_closeButton, kWatchPopupCloseTouch);
    view()->addSubview(m_closeButton);
    m_closeButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kWatchPopup.closeTrailing));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
        make.width().height().equalTo(scaledToWidth(kWatchPopup.closeSize));
    });
    m_onceButton = new SettingOnceButton;
    view()->addSubview(m_onceButton);
    m_onceButton->makeConstraints([this, width](kit::ConstraintMaker& make) {
        make.width().equalTo(width);
        make.centerX().equalToSuperview();
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kWatchPopup.onceTop));
        make.height().equalTo(scaledToWidth(kWatchPopup.onceHeight));
    });
    m_everyButton = new SettingEveryButton;
    view()->addSubview(m_everyButton);
    m_everyButton->makeConstraints([this, width](kit::ConstraintMaker& make) {
        make.width().equalTo(width);
        make.centerX().equalToSuperview();
        make.top().equalTo(m_onceButton->anchors().bottom()).offset(scaledToWidth(kWatchPopup.everyTop));
        make.height().equalTo(scaledToWidth(kWatchPopup.everyHeight));
    });
    m_settingButton = new kit::Button(sys::localized(QStringLiteral("设置提醒")));
    m_settingButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_settingButton->setCornerRadius(kWatchPopupSaveRadius);
    m_settingButton->setClipsToBounds(true);
    m_settingButton->setTitleColor(GlobalPicker::textOnAccent());
    m_settingButton->titleLabel()->setFont(appFont(scaledToWidth(kWatchPopup.saveFontSize), kit::FontWeight::Medium));
    view()->addSubview(m_settingButton);
    m_settingButton->makeConstraints([width](kit::ConstraintMaker& make) {
        make.width().equalTo(width);
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(kWatchPopup.saveBottom)));
        make.height().equalTo(scaledToWidth(kWatchPopup.saveHeight));
    });
    showFrequencyChoice(m_onceButton->stateImageView, true);
    showFrequencyChoice(m_everyButton->stateImageView, false);
    auto& bag = objectDisposeBag(this);
    QPointer<BVMarketWatchPopupViewController> weak(this);
    m_closeButton->tap()
        .subscribe([weak](const rx::Unit&) {
            if (weak) weak->dismiss(true);
        })
        .disposed(bag);
    m_onceButton->tap().subscribe([this](const rx::Unit&) { buttonAction(m_onceButton); }).disposed(bag);
    m_everyButton->tap().subscribe([this](const rx::Unit&) { buttonAction(m_everyButton); }).disposed(bag);
    bindViewModel();
}

void BVMarketWatchPopupViewController::buttonAction(kit::Button* sender) {
    const bool once = sender == m_onceButton;
    frequencyRelay.accept(once ? 1 : 2);
    showFrequencyChoice(m_onceButton->stateImageView, once);
    showFrequencyChoice(m_everyButton->stateImageView, !once);
}

void BVMarketWatchPopupViewController::bindViewModel() {
    auto& bag = objectDisposeBag(this);
    const auto out = m_viewModel->transform({m_futureId, rx::just(price.value_or(QString())), frequencyRelay.asObservable(),
                                             m_settingButton->controlEvent(kit::ControlEvent::TouchUpInside)});
    BVProgressHUD::loadingBinder(m_viewModel->hudLoading.asDriver().asObservable()).disposed(bag);
    QPointer<BVMarketWatchPopupViewController> weak(this);
    out.alertSuccess
        .drive([weak](const rx::Unit&) {
            if (!weak) return;
            sys::Dispatch::mainAfter(100, [] { BVProgressHUD::show(0, sys::localized(QStringLiteral("创建成功"))); });
            sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::updatePriceAlertList, BVAlertListChange{true});
            weak->dismiss(true);
        })
        .disposed(bag);
}

#include "moc_BVMarketWatchPopupViewController.cpp"
