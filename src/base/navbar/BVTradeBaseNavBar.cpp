/*
 * Builds a clear bar whose content view carries a balance block made by an installable factory.
 * The constructor sets up this class's part and a flag makes later calls of the base setup return
 * at once, so subclass overrides can call it freely. Both views are created on demand.
 */
#include "base/navbar/BVTradeBaseNavBar.h"

#include "base/display/ScreenMetrics.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"

#include <utility>

namespace {
// A function-local static is constructed at its first use, so a factory can be installed at
// start-up whatever the order of static initialisation.
std::function<kit::View*()>& balanceFactory() {
    static std::function<kit::View*()> factory;
    return factory;
}
} // namespace

BVTradeBaseNavBar::BVTradeBaseNavBar(const QRectF& frame, QWidget* parent) : kit::View(parent) {
    setFrame(frame);
    setBackgroundColor(Qt::transparent);
    BVTradeBaseNavBar::setupUI();
}

BVTradeBaseNavBar::~BVTradeBaseNavBar() = default;

void BVTradeBaseNavBar::setBalanceInfoViewFactory(std::function<kit::View*()> factory) {
    // The constructor already asks for the balance block, so a factory has to be installed before
    // the bars that should use it are created.
    balanceFactory() = std::move(factory);
}

kit::View* BVTradeBaseNavBar::contentView() {
    if (!m_contentView) {
        m_contentView = new kit::View;
        m_contentView->setBackgroundColor(Qt::transparent);
    }
    return m_contentView;
}

kit::View* BVTradeBaseNavBar::balanceInfoView() {
    if (!m_balanceInfoView) m_balanceInfoView = balanceFactory() ? balanceFactory()() : new kit::View;
    return m_balanceInfoView;
}

void BVTradeBaseNavBar::setupUI() {
    // The exchange returns the old flag: false on the first call, which builds, and true
    // afterwards.
    if (std::exchange(m_built, true)) return;
    kit::View* balance = balanceInfoView();
    // High priorities on both sides keep the block near its natural width, neither squeezed nor
    // stretched by its neighbours.
    balance->setCompressionResistancePriority(kit::Priority::high, kit::Axis::Horizontal);
    balance->setContentHuggingPriority(kit::Priority::high, kit::Axis::Horizontal);
    kit::View* content = contentView();
    addSubview(content);
    content->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().bottom().equalToSuperview();
        make.width().equalTo(anchors().width());
        make.height().equalTo(navigationBarHeight());
    });
    content->addSubview(balance);
    balance->makeConstraints([](kit::ConstraintMaker& make) { make.trailing().top().bottom().equalToSuperview(); });
}

#include "moc_BVTradeBaseNavBar.cpp"
