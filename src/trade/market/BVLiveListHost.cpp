#include "trade/market/BVLiveListHost.h"

#include "base/model/ActivityIndicator.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "kit/app/Application.h"
#include "kit/anim/Clock.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/ViewController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/list/TableViewDataSource.h"
#include "foundation/keys/BVNotificationName.h"
#include "network/BVAPISession.h"
#include "sys/NotificationCenter.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "foundation/palette/SurfaceColors.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QMetaObject>
#include <QPointer>
#include "sys/Localization.h"
#include "trade/market/BVMarketListActions.h"
#include "trade/market/BVMarketListPresenter.h"
#include "trade/market/BVMarketRowActions.h"
#include "trade/market/BVTradeMarketVerifyView.h"

BVLiveListHost::BVLiveListHost(kit::ViewController* screen, kit::CollectionView* list, bool market)
    : QObject(screen), m_screen(screen), m_list(list), m_presenter(new BVMarketListPresenter(list, market, this)),
      m_banner(new BVTradeMarketVerifyView) {
    m_banner->setHidden(true);
    m_presenter->onScrollEnd = [this](const QList<int>& rows) { scrollDidEnd.accept(rows); };
    m_presenter->onSelect = [this](int, const BVProductModel& row) { BVMarketListActions::openInstrument(m_screen, row); };
    // Logged out, every action opens the login screen instead.
    m_presenter->menuActions = [this, market](int index, const BVProductModel& row) {
        const auto act = [this, index](const rx::PublishRelay<int>& relay) {
            return [this, index, relay] {
                if (isLoggedIn()) relay.accept(index);
                else BVMarketListActions::openLogin(m_screen);
            };
        };
        std::vector<kit::ContextMenuAction> actions{
            {sys::localized(QStringLiteral("交易")), false, act(tradeTrigger), QStringLiteral("arrow.left.arrow.right.circle")},
            {sys::localized(QStringLiteral("盯盘提醒")), false, [this, row] {
                 if (isLoggedIn()) BVMarketListActions::openPriceAlertSetting(m_screen, row);
                 else BVMarketListActions::openLogin(m_screen);
             }, QStringLiteral("bell.badge")},
        };
        if (!market || row.selected == QLatin1String("1"))
            actions.push_back({sys::localized(QStringLiteral("从自选列表移除")), true, act(removeTrigger), QStringLiteral("trash")});
        else
            actions.push_back({sys::localized(QStringLiteral("添加到自选列表")), false, act(addTrigger), QStringLiteral("plus")});
        return actions;
    };
}

BVLiveListHost::~BVLiveListHost() = default;

void BVLiveListHost::followListSettings(rx::DisposeBag& bag) {
    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    center.addObserver(BVNotificationName::refreshMarketStyle, [this](const auto&) {
        m_presenter->reload();
        reportVisibleRows();
    }, bag);
    for (const QString& name : {BVNotificationName::switchTradeColor, BVNotificationName::switchPriceDisplay})
        center.addObserver(name, [this](const auto&) { m_presenter->reload(); }, bag);
    center.addObserver(kit::Application::didEnterBackgroundNotification, [this](const auto&) { m_presenter->dismissContextMenu(); }, bag);
}

void BVLiveListHost::layout(kit::View* above) {
    m_above = above;
    kit::View* root = m_screen->view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundBase());
    root->addSubview(m_banner);
    root->addSubview(m_list);
    m_banner->makeConstraints([above](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        if (above) make.top().equalTo(above->anchors().bottom());
        else make.top().equalToSuperview();
        make.height().equalTo(0);
    });
    m_list->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalTo(m_banner->anchors().bottom());
    });
}

void BVLiveListHost::bindBanner(const rx::Observable<bool>& isRealName, const rx::Observable<std::optional<QString>>& status,
                                rx::DisposeBag& bag) {
    // Shown, the banner is as tall as its text; hidden, the list starts where the banner would.
    const auto fit = [this] {
        m_banner->updateConstraints([this](kit::ConstraintMaker& make) {
            make.height().equalTo(m_bannerHidden ? 0 : m_banner->fittingHeight());
        });
    };
    m_banner->onHeightChange = fit;
    m_banner->follow(status);
    bag.insert(isRealName.observeOn(rx::MainScheduler::instance()).subscribe([this, fit](bool hidden) {
        if (hidden == m_bannerHidden) return;
        m_bannerHidden = hidden;
        m_banner->setHidden(hidden);
        fit();
    }));
    m_banner->setHidden(m_bannerHidden);
    fit();
}

void BVLiveListHost::bindCells(const rx::Observable<std::pair<int, BVProductModel>>& updateItemCell, rx::DisposeBag& bag) {
    bag.insert(updateItemCell.subscribe([this](const std::pair<int, BVProductModel>& cell) {
        if (!m_resizing) m_presenter->updateRow(cell.first, cell.second);
    }));
}

void BVLiveListHost::bindGate(const rx::Observable<QString>& openVerifytipVC, const rx::Observable<QString>& openBinderTipVC,
                              const rx::Observable<BVTradeOrderRequest>& pushBuy, rx::DisposeBag& bag) {
    bag.insert(openVerifytipVC.subscribe([this](const QString& status) { BVMarketListActions::showVerifyTip(m_screen, status); }));
    bag.insert(openBinderTipVC.subscribe([this](const QString& kind) { BVMarketListActions::showBinderTip(m_screen, kind); }));
    bag.insert(pushBuy.subscribe([this](const BVTradeOrderRequest& order) { BVMarketListActions::openOrderPage(m_screen, order); }));
}

void BVLiveListHost::bindMarketOutput(const BVMarketListOutput& output, const ActivityIndicator& actions,
                                      rx::DisposeBag& bag) {
    // A page reloads the list; marks and counts replace the rows in place.
    bag.insert(output.list.subscribe([this](const std::pair<QList<BVProductModel>, bool>& list) {
        m_presenter->setRows(list.first, !list.second);
    }));
    bag.insert(output.reloadData.subscribe([this](const rx::Unit&) {
        m_presenter->reload();
        kit::Clock::scheduler()->scheduleAfter(std::chrono::milliseconds(100), [self = QPointer<BVLiveListHost>(this)] {
            if (self) self->reportVisibleRows();
        });
    }));
    bindCells(output.updateItemCell, bag);
    bindBanner(output.isRealName, output.realNameStatus, bag);
    bindGate(output.openVerifytipVC, output.openBinderTipVC, output.pushBuy, bag);
    followListSettings(bag);
    bag.insert(BVProgressHUD::loadingBinder(actions.asObservable().skip(1)));
}

// The skeleton stands from now until the first load that starts has ended.
void BVLiveListHost::bindSkeleton(const ActivityIndicator& loading, rx::DisposeBag& bag) {
    m_presenter->setShowingSkeleton(true);
    auto started = std::make_shared<bool>(false);
    bag.insert(loading.asObservable().distinctUntilChanged().subscribe([this, started](bool on) {
        if (on) *started = true;
        else if (*started) m_presenter->setShowingSkeleton(false);
    }));
}

void BVLiveListHost::reportVisibleRows() { scrollDidEnd.accept(m_presenter->visibleRows()); }

void BVLiveListHost::listSizeChanged() {
    if (m_resizing) return;
    m_resizing = true;
    // After the layout pass that brought the new size.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_presenter->reload();
            m_list->layoutIfNeeded();
            reportVisibleRows();
            m_resizing = false;
        },
        Qt::QueuedConnection);
}

#include "moc_BVLiveListHost.cpp"
