/*
 * Builds the scrolling detail of one funds change, loads it through the view model and writes each
 * loaded record into the rows. viewDidLoad makes the views first and binds the view model after,
 * since the record handler uses the rows without checking them. Subclasses supply the type and
 * related rows through makeTypeRow and makeRelatedRow and fill them in showRelated. Each record
 * asks for a new layout, in which viewDidLayoutSubviews measures the rows and stacks them into the
 * card.
 */
#include "account/funds/BVFundsChangeDetailScreen.h"

#include "account/funds/BVFundsChangeAmountView.h"
#include "account/funds/BVFundsChangeDefaultView.h"
#include "account/funds/BVFundsChangeDetailViewModel.h"
#include "account/funds/BVFundsChangeOrderIdView.h"
#include "account/funds/BVFundsChangeRelevanceView.h"
#include "account/funds/BVFundsChangeTopView.h"
#include "account/funds/BVFundsChangeTypeView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/screen/BVDetailViews.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>

namespace {
// Design lengths of a funds change's detail, scaled to the screen's width.
struct FundsChangeDetailStyle {
    double orderIdHeight = 38;  // the order number's band above the card
    double cardSide = 14;       // the card from the screen's sides
};
constexpr FundsChangeDetailStyle kFundsChangeDetail;
constexpr double kFundsChangeCardRadius = 14;  // not scaled

// For the balances, which get no "+" in front, unlike the amount of the change.
QString dollarText(const QString& amount) { return QStringLiteral("$") + formattedDecimal(amount, 2); }
} // namespace

BVFundsChangeDetailScreen::BVFundsChangeDetailScreen(QObject* parent) : BVBaseViewController<BVFundsChangeDetailViewModel>(parent) {}

// Defined here, where BVFundsChangeDetailViewModel is a complete type; the header only declares
// it.
BVFundsChangeDetailScreen::~BVFundsChangeDetailScreen() = default;

void BVFundsChangeDetailScreen::viewDidLoad() {
    BVBaseViewController<BVFundsChangeDetailViewModel>::viewDidLoad();
    xNavBar()->setTitle(sys::localized(QStringLiteral("账变详情")));
    setupUI();
    bindViewModel();
}

// Runs from viewDidLoad and not from the constructor, because makeTypeRow and makeRelatedRow are
// pure virtual here and need the finished subclass.
void BVFundsChangeDetailScreen::setupUI() {
    // This also sets m_refreshHeader, which bindViewModel hands on.
    m_bgScrollView = makeDetailScrollView(&m_refreshHeader);
    view()->addSubview(m_bgScrollView);
    m_orderIdView = new BVFundsChangeOrderIdView;
    m_bgView = new kit::View;
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundElevated());
    m_bgView->setCornerRadius(kFundsChangeCardRadius);
    m_bgView->setClipsToBounds(true);
    m_bgScrollView->addSubview(m_orderIdView);
    m_bgScrollView->addSubview(m_bgView);
    m_topView = new BVFundsChangeTopView;
    m_typeView = makeTypeRow();
    m_relevanceView = makeRelatedRow();
    lazyFundsChangeRow(QStringLiteral("账变前余额"), m_beforeView);
    m_amountView = new BVFundsChangeAmountView;
    lazyFundsChangeRow(QStringLiteral("账变后余额"), m_afterView);
    lazyFundsChangeRow(QStringLiteral("时间"), m_timeView);
    // Nothing follows the time row, so it has no separator.
    m_timeView->lineView()->setHidden(true);
    // The rows paint their own card colour over the card: the last one rounds the card's foot.
    m_timeView->setCornerRadius(kFundsChangeCardRadius);
    m_timeView->setMaskedCorners(kit::BottomLeftCorner | kit::BottomRightCorner);
    // This list only puts the rows into the card; their order on screen comes from the stacking in
    // viewDidLayoutSubviews. A new row has to be added in both places.
    for (kit::View* row : std::initializer_list<kit::View*>{m_topView, m_typeView, m_relevanceView, m_beforeView, m_amountView,
                                                           m_afterView, m_timeView})
        m_bgView->addSubview(row);
    // The header stays above the error view and its retry.
    view()->bringSubviewToFront(xNavBar());
}

double BVFundsChangeDetailScreen::rowHeight(const BVFundsChangeDefaultView* row, double cardWidth) const { return row->rowHeight(cardWidth); }

void BVFundsChangeDetailScreen::viewDidLayoutSubviews() {
    BVBaseViewController<BVFundsChangeDetailViewModel>::viewDidLayoutSubviews();
    // The views are null until setupUI has run, so a layout pass before that stops here.
    if (!m_bgScrollView) return;
    const QRectF bounds = view()->bounds();
    // Outside a navigation controller the content starts at the top of the view.
    const double top = navigationController() ? navigationBarTotalHeight() : 0;
    m_bgScrollView->setFrame({0, top, bounds.width(), std::max(0.0, bounds.height() - top)});
    const double width = bounds.width();
    m_orderIdView->setFrame({0, 0, width, scaledToWidth(kFundsChangeDetail.orderIdHeight)});
    const double cardWidth = std::max(0.0, width - scaledToWidth(2 * kFundsChangeDetail.cardSide));
    // `y` is the foot of the rows placed so far: after rows of 60 and 34 the next one starts at
    // 94. After the last row it is the height of the card.
    double y = 0;
    const auto stack = [&](kit::View* row, double height) {
        row->setFrame({0, y, cardWidth, height});
        y += height;
    };
    // The head measures itself. The six rows below go through the virtual rowHeight, so a subclass
    // can give any of them another height.
    stack(m_topView, m_topView->rowHeight(cardWidth));
    for (BVFundsChangeDefaultView* row : std::initializer_list<BVFundsChangeDefaultView*>{m_typeView, m_relevanceView, m_beforeView,
                                                                                         m_amountView, m_afterView, m_timeView})
        stack(row, rowHeight(row, cardWidth));
    // The card starts right under the order number's band. With a scale of one and rows of 300 in
    // all, it begins at 38 and the content is 338 tall.
    m_bgView->setFrame({scaledToWidth(kFundsChangeDetail.cardSide), scaledToWidth(kFundsChangeDetail.orderIdHeight), cardWidth, y});
    m_bgScrollView->setContentSize({width, scaledToWidth(kFundsChangeDetail.orderIdHeight) + y});
}

// The id is read once, here, so a later change to `id` has no effect on this screen. `getData`
// fires a single time; later loads start from the view model's own triggers.
void BVFundsChangeDetailScreen::bindViewModel() {
    rx::PublishSubject<rx::Unit> getData;
    BVFundsChangeDetailViewModel& vm = viewModel();
    const auto output = vm.transform({rx::just(id), getData.asObservable()});
    subscribeFor(this, output.model, [](BVFundsChangeDetailScreen& screen, const BVFundsDetailModel& model) {
        screen.m_orderIdView->setValue(model.ordersn);
        screen.m_topView->setTitle(model.description);
        screen.m_topView->setAmount(model.amount);
        screen.showRelated(model);
        screen.m_beforeView->setValue(dollarText(model.beforeAmount));
        screen.m_amountView->setAmount(model.amount);
        screen.m_afterView->setValue(dollarText(model.afterAmount));
        screen.m_timeView->setValue(timestampDateTimeText(model.updatetime));
        // New texts can change how captions wrap and so the row heights, which means the whole
        // card has to be stacked again.
        screen.view()->setNeedsLayout();
    });
    bindDetailLoading(this, vm, m_refreshHeader);
    // This stays last: a publish subject does not replay, so the subscriptions above must be in
    // place before the first load starts.
    getData.onNext(rx::Unit());
}
