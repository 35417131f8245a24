#include "trade/market/BVTradeNavigationBar.h"

#include "base/BVNavigationLoadView.h"
#include "base/ScreenMetrics.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/GlobalPicker.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "sys/NotificationCenter.h"

BVTradeNavigationBar::BVTradeNavigationBar(const QRectF& frame, QWidget* parent) : BVTradeBaseNavBar(frame, parent) {
    setupUI();
}

BVTradeNavigationBar::~BVTradeNavigationBar() = default;

void BVTradeNavigationBar::setupUI() {
    BVTradeBaseNavBar::setupUI();
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_loadView = new BVNavigationLoadView;
    addSubview(m_loadView);
    m_loadView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void BVTradeNavigationBar::holdTitleBar(BVPagingTitleBar* titles) {
    m_segmentedView = titles;
    titles->setTitleFontSize(16);
    titles->setItemSpacing(16);
    titles->setSelectedStyle({}, kit::FontWeight::Medium);
    // The titles keep their width beside the balance block.
    titles->setCompressionResistancePriority(kit::Priority::required - 1, kit::Axis::Horizontal);
    kit::View* content = contentView();
    content->addSubview(titles);
    kit::View* balance = balanceInfoView();
    titles->makeConstraints([balance](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(-scaledToWidth(4));
        make.leading().equalToSuperview();
        make.trailing().equalTo(balance->anchors().leading());
        make.height().equalTo(48);
    });
    // The strip of the network's absence lies over the titles.
    bringSubviewToFront(m_loadView);
}

void BVTradeNavigationBar::titleSelected() {
    sys::NotificationCenter::defaultCenter().post(QStringLiteral("balanceInfo"), QVariant::fromValue<QObject*>(this),
                                                  {{QStringLiteral("state"), false}});
}

#include "moc_BVTradeNavigationBar.cpp"
