#include "account/funds/BVTransactionDetailsViewController.h"

#include "base/display/DesignValues.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "account/palette/AccountPalette.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedIndicatorLineView.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/anim/Clock.h"
#include "foundation/routing/BVRouteScreens.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QDebug>
#include <QPointer>
#include <cmath>

namespace {

// Design lengths of the titles' bar; the bar scales its font and gap itself, the height is scaled here.
struct TransactionDetailsBarStyle {
    double barHeight = 44;
    double titleFont = Design::bodyFont;
    double titleSpacing = 16;   // between two titles
    double lineWidth = 50;      // the line under the selected title
    double lineHeight = 4;
    double lineCornerRadius = 2;
};
constexpr TransactionDetailsBarStyle kTransactionDetailsBar{};

} // namespace

BVTransactionDetailsViewController::BVTransactionDetailsViewController(QObject* parent) : BaseViewController(parent) {}

BVTransactionDetailsViewController::~BVTransactionDetailsViewController() { m_pendingBarReload.dispose(); }

const QStringList& BVTransactionDetailsViewController::pageClassNames() {
    static const QStringList names{BVScreenName::fundsChangesPage, BVScreenName::transactionRecordsPage, BVScreenName::depositRecordsPage,
                                   BVScreenName::withdrawalRecordsPage};
    return names;
}

int BVTransactionDetailsViewController::firstPage(int requested) {
    return requested >= 0 && requested < pageClassNames().size() ? requested : 0;
}

QStringList BVTransactionDetailsViewController::titles() const {
    QStringList titles;
    for (const char* key : {"资金明细", "交易明细", "入金记录", "出金记录"}) titles.append(sys::localized(QString::fromUtf8(key)));
    return titles;
}

kit::ViewController* BVTransactionDetailsViewController::madePage(int index) const {
    return index >= 0 && index < int(m_pages.size()) ? m_pages[size_t(index)] : nullptr;
}

void BVTransactionDetailsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("资金明细")));
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    m_paging = new BVPagingListView;
    m_paging->headerScrollEnabled = false;
    m_paging->animatesTitleTaps = true;
    m_paging->titleBar()->setScrollsTitles(true);
    auto* line = new BVSegmentedIndicatorLineView;
    line->indicatorColor = GlobalPicker::themeBlueColor();
    line->verticalOffset = 0;
    m_paging->titleBar()->setLineIndicator(line);
    applyBarMetrics();
    view()->addSubview(m_paging);
    m_paging->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
    });
    QPointer<kit::View> bar(m_paging->titleBar());
    kit::Theme::bind(m_paging->titleBar(), QStringLiteral("detailsTitles"), [bar](int index) {
        if (auto* titles = qobject_cast<BVPagingTitleBar*>(bar.data())) {
            titles->setNormalColor(GlobalPicker::themeTextDetailsTitleNormal().at(index));
            titles->setSelectedStyle(GlobalPicker::themeTextStrong().at(index), kit::FontWeight::Medium);
        }
    });
    const QStringList names = titles();
    for (int i = 0; i < names.size(); ++i) {
        auto* container = new kit::View;
        container->setBackgroundColor(Qt::transparent);
        m_containers.push_back(container);
        m_pages.push_back(nullptr);
        m_asked.push_back(false);
    }
    m_paging->setPages(names, m_containers);
    m_paging->onSelect = [this](int index) { makePage(index); };
    m_paging->onPageAppear = [this](int index) { makePage(index); };
    const int first = firstPage(selectIndex);
    m_paging->titleBar()->setSelectedIndex(first);
    makePage(first);
    if (kit::Window* window = kit::Window::keyWindow())
        connect(window, &kit::Window::orientationChanged, this, [this](kit::Orientation) { handleRotation(); });
}

// The bar's scaled lengths: its height, the title fonts, the gap between titles and the line.
void BVTransactionDetailsViewController::applyBarMetrics() {
    m_paging->titleBarHeight = scaledToWidth(kTransactionDetailsBar.barHeight);
    m_paging->titleBar()->setTitleFontSize(kTransactionDetailsBar.titleFont);
    m_paging->titleBar()->setItemSpacing(kTransactionDetailsBar.titleSpacing);
    if (BVSegmentedIndicatorLineView* line = m_paging->titleBar()->lineIndicator()) {
        line->indicatorWidth = scaledToWidth(kTransactionDetailsBar.lineWidth);
        line->indicatorHeight = scaledToWidth(kTransactionDetailsBar.lineHeight);
        line->indicatorCornerRadius = scaledToWidth(kTransactionDetailsBar.lineCornerRadius);
    }
    m_paging->setNeedsLayout();
}

// The bar takes the new orientation's scaling at once and is reloaded 0.1 s later; a screen gone
// by then is left alone.
void BVTransactionDetailsViewController::handleRotation() {
    if (!m_paging) return;
    applyBarMetrics();
    m_pendingBarReload.dispose();
    QPointer<BVTransactionDetailsViewController> weak(this);
    m_pendingBarReload = kit::Clock::scheduler()->scheduleAfter(std::chrono::milliseconds(100), [weak] {
        if (!weak || !weak->m_paging) return;
        BVPagingTitleBar* bar = weak->m_paging->titleBar();
        bar->setSelectedIndex(bar->selectedIndex());
        bar->setNeedsLayout();
        ++weak->m_barReloads;
    });
}

// Each page is asked for once; the factory is never asked for an index it does not know.
void BVTransactionDetailsViewController::makePage(int index) {
    if (index < 0 || index >= int(m_pages.size()) || m_asked[size_t(index)]) return;
    m_asked[size_t(index)] = true;
    const QString name = pageClassNames().at(index);
    auto* page = qobject_cast<kit::ViewController*>(BVRouteScreens::makeScreen(name));
    if (!page) {
        qDebug().noquote() << "funds details: no page" << name;
        return;
    }
    if (index >= 2) page->setProperty("otherScrollView", QVariant::fromValue<QObject*>(m_paging->pageScrollView()));
    m_pages[size_t(index)] = page;
    addChild(page, m_containers[size_t(index)]);
    page->view()->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void BVTransactionDetailsViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // A swipe back begins only while the pages rest on the first one; elsewhere a sideways drag
    // pages.
    kit::NavigationController* nav = navigationController();
    if (!nav) return;
    QPointer<BVTransactionDetailsViewController> weak(this);
    nav->setSwipeBackShouldBegin([weak](kit::ViewController* top) {
        if (weak && top == weak.data() && weak->m_paging) return weak->m_paging->pageScrollView()->contentOffset().x() <= 0.5;
        auto* screen = qobject_cast<BaseViewController*>(top);
        return !screen || screen->shouldPop();
    });
}

// The pages land on the first page shown at the first layout with a width, without a visible
// scroll from page 0, and never move again by themselves.
void BVTransactionDetailsViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (m_didFixInitialOffset || !m_paging) return;
    const int first = firstPage(selectIndex);
    if (first < 1) return;
    m_paging->layoutIfNeeded();
    kit::ScrollView* scroll = m_paging->pageScrollView();
    const double width = scroll->bounds().width();
    if (width <= 0) return;
    m_didFixInitialOffset = true;
    if (std::abs(scroll->contentOffset().x() - width * first) > 0.5) m_paging->selectIndex(first, false);
}

#include "moc_BVTransactionDetailsViewController.cpp"
