/*
 * Shows one ended strategy as a chart card above an analysis footer in a scrolling stack. Loading
 * the view builds the subviews first, then subscribes to the view model and only then asks for the
 * data. Each strategy that arrives is handed to both views, after which the stack is laid out
 * again. The id is read once, while binding, so it has to be set before the view loads.
 */
#include "trade/strategies/ai/BVAIStrategyOverDetailViewController.h"

#include "base/display/DesignValues.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/screen/LoadingBinding.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "trade/strategies/ai/BVAIStrategyOverDetailViewModel.h"
#include "trade/strategies/order/BVAIStrategyDetailTopView.h"
#include "trade/strategies/order/BVAIStrategyDetailFooterView.h"
#include "trade/strategies/analyst/BVStrategyDetailScroll.h"

#include <QPointer>

namespace {

// Design lengths of an ended strategy's detail page, scaled to the screen width where used.
struct EndedStrategyDetailStyle {
    double sideInset = Design::sideInset; // the card from either edge
    double topHeight = 416;          // the chart card with the outcome rows
    double footerGap = 12;           // between the card and the notes under it
};
constexpr EndedStrategyDetailStyle kEndedStrategyDetail{};

} // namespace

BVAIStrategyOverDetailViewController::BVAIStrategyOverDetailViewController(QObject* parent)
    : BVBaseViewController<BVAIStrategyOverDetailViewModel>(parent) {}

BVAIStrategyOverDetailViewController::~BVAIStrategyOverDetailViewController() = default;

void BVAIStrategyOverDetailViewController::viewDidLoad() {
    BVBaseViewController<BVAIStrategyOverDetailViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("AI形态详情")));
    // The views must exist before binding, because the model callback uses them without a null
    // check.
    setupUI();
    bindViewModel();
}

// Null until viewDidLoad has built the stack.
kit::ScrollView* BVAIStrategyOverDetailViewController::bgScrollView() const { return m_stack ? m_stack->scroll : nullptr; }

void BVAIStrategyOverDetailViewController::setupUI() {
    m_stack = std::make_unique<BVStrategyDetailScroll>(view());
    m_topView = new BVAIStrategyOverDetailTopView;
    m_footerView = new BVAIStrategyOverDetailFooterView;
    m_stack->content->addSubview(m_topView);
    m_stack->content->addSubview(m_footerView);
    m_stack->last = m_footerView;
    m_topView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().centerX().equalToSuperview();
        // The card is centred, so taking both insets off the width leaves one on either side.
        make.width().equalToSuperview().offset(-scaledToWidth(2 * kEndedStrategyDetail.sideInset));
        make.height().equalTo(scaledToWidth(kEndedStrategyDetail.topHeight));
    });
    m_footerView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_topView->anchors().bottom()).offset(scaledToWidth(kEndedStrategyDetail.footerGap));
        // No height is set here, unlike the card, whose height is fixed.
        make.leading().trailing().equalToSuperview();
    });
}

void BVAIStrategyOverDetailViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVAIStrategyOverDetailViewModel>::viewDidLayoutSubviews();
    // The guard covers a layout pass that comes before setupUI.
    if (m_stack) m_stack->layout();
}

void BVAIStrategyOverDetailViewController::bindViewModel() {
    BVAIStrategyOverDetailViewModel& vm = viewModel();
    rx::PublishSubject<rx::Unit> getData;
    // Copies the id into the request; a later setId doesn't reach this binding.
    const auto out = vm.transform({m_id, getData.asObservable()});
    subscribeFor(this, out.model, [](BVAIStrategyOverDetailViewController& screen, const BVAIStrategyModel& model) {
        screen.m_topView->configure(model);
        screen.m_footerView->configure(model);
        // The footer's height can change with its texts, so the stack is laid out after both views
        // are filled.
        screen.m_stack->layout();
    });
    LoadingBinding noOverlay;
    noOverlay.overlay = false;
    bindLoadingViews(this, vm, noOverlay);
    // Comes last because a PublishSubject doesn't replay: sent before transform() had subscribed,
    // the first request would be lost.
    getData.onNext(rx::Unit{});
}

#include "moc_BVAIStrategyOverDetailViewController.cpp"
