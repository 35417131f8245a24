#include "trade/kline/BVKLineSwitchView.h"

#include "base/display/DesignValues.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "chart/model/PixelCeil.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "trade/kline/BVKLineSwitchButtonView.h"
#include "trade/palette/TradePalette.h"

#include <QDebug>
#include <QPointer>

namespace {

// Design lengths of the chart's period bar, scaled to the screen width where used.
struct KLineSwitchBarStyle {
    double buttonSide = 22;      // the settings and full-screen buttons
    double sideInset = Design::sideInset; // the settings button and the separator from the sides
    double buttonGap = 10;       // between the two buttons
    double periodsHeight = 26;
};
constexpr KLineSwitchBarStyle kKLineSwitchBar;

// Unscaled: the separator's lift off the bottom edge.
constexpr double kKLineSwitchBarLineLift = 0.1;

} // namespace

void openChartSettingsScreen(const QString& className, const QVariantMap& fields, QObject* context) {
    if (!BVRouteScreens::show(className, fields, context, BVRoutePresentation::push)) qDebug() << "open" << className;
}

BVKLineSwitchView::BVKLineSwitchView(QWidget* parent)
    : kit::View(parent), m_setButton(new kit::Button), m_fullButton(new kit::Button), m_lineView(new kit::View),
      m_buttonView(new BVKLineSwitchButtonView) {
    const KLineSwitchBarStyle& st = kKLineSwitchBar;
    m_setButton->setBackgroundImage(kit::Image::named(QStringLiteral("line_set")));
    m_setButton->addAction(kit::ControlEvent::TouchUpInside, [this] { presentChartSettings(); });
    m_fullButton->setBackgroundImage(kit::Image::named(QStringLiteral("line_full")));
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeHairline());
    for (kit::View* v : std::initializer_list<kit::View*>{m_setButton, m_fullButton, m_buttonView, m_lineView}) addSubview(v);
    m_setButton->makeConstraints([&st](kit::ConstraintMaker& make) {
        make.size().equalTo(QSizeF(scaledToWidth(st.buttonSide), scaledToWidth(st.buttonSide)));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.sideInset));
        make.centerY().equalToSuperview();
    });
    m_fullButton->makeConstraints([this, &st](kit::ConstraintMaker& make) {
        make.size().equalTo(QSizeF(scaledToWidth(st.buttonSide), scaledToWidth(st.buttonSide)));
        make.trailing().equalTo(m_setButton->anchors().leading()).offset(-scaledToWidth(st.buttonGap));
        make.centerY().equalToSuperview();
    });
    m_buttonView->makeConstraints([this, &st](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.trailing().equalTo(m_fullButton->anchors().leading());
        make.centerY().equalToSuperview();
        make.height().equalTo(scaledToWidth(st.periodsHeight));
    });
    m_lineView->makeConstraints([&st](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.sideInset));
        make.bottom().equalToSuperview().offset(-kKLineSwitchBarLineLift);
        make.height().equalTo(1.0 / ChartScreen::scale());
    });
}

void BVKLineSwitchView::presentChartSettings() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    auto* sheet = new BVChartSettingsViewController;
    sheet->setDelegate(this, this);
    presentPanModal(owner, sheet);
}

void BVKLineSwitchView::pushScreen(const QString& className, const QVariantMap& fields) {
    // After the sheet has begun to close.
    QPointer<BVKLineSwitchView> self(this);
    rx::timer(std::chrono::milliseconds(100), rx::SharingScheduler::current())
        .subscribe([self, className, fields](int) {
            if (!self) return;
            kit::ViewController* owner = owningViewController(self);
            if (!owner || !owner->navigationController()) return;
            openChartSettingsScreen(className, fields, owner->navigationController());
        })
        .disposed(objectDisposeBag(this));
}

void BVKLineSwitchView::openIndicatorSettings() { pushScreen(BVScreenName::indicatorSettings, {}); }

void BVKLineSwitchView::openMarketSettings() {
    pushScreen(BVScreenName::marketSettings, {{QStringLiteral("isFromTrade"), true}});
}

void BVKLineSwitchView::openTradingSetup() { pushScreen(BVScreenName::tradingSetup, {}); }

#include "moc_BVKLineSwitchView.cpp"
