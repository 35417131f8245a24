#include "positions/history/BVPSHistoryDetailViewController.h"

#include "base/BVHasDisposeBag.h"
#include "base/BVLoading.h"
#include "base/BaseNavigationBar.h"
#include "base/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "foundation/BVPSPositionItemModel.h"
#include "foundation/GlobalPicker.h"
#include "foundation/NumberText.h"
#include "foundation/TextHelpers.h"
#include "kit/Label.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "positions/history/BVPSHistoryDetailViewModel.h"
#include "positions/history/BVPSHistoryTexts.h"
#include "positions/pending/BVDetailRowsView.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "positions/tab/BVPositionNavegationBar.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

using BVOrderCardStyle::cs;

BVPSHistoryDetailContentView::BVPSHistoryDetailContentView(QWidget* parent) : kit::View(parent) {
    setCornerRadius(14);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    m_titleLabel = BVOrderCardStyle::label(14, kit::FontWeight::Medium, 1);
    m_stateView = new BVPositionTypeStateView;
    m_leverView = new BVPositionLeverView;
    m_effortLabel = BVOrderCardStyle::label(10, kit::FontWeight::Regular, 0.5);
    m_lineView = BVOrderCardStyle::hairline();
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_stateView, m_leverView, m_effortLabel, m_lineView}) addSubview(view);
    for (int i = 0; i < 3; ++i) {
        m_captions[i] = BVOrderCardStyle::label(11, kit::FontWeight::Regular, 0.9);
        m_values[i] = BVOrderCardStyle::label(13, kit::FontWeight::Semibold, 1);
        addSubview(m_captions[i]);
        addSubview(m_values[i]);
    }
}

void BVPSHistoryDetailContentView::configure(const BVPSPositionItemModel& model) {
    const BVPSHistoryTexts texts = historyTexts(model);
    m_titleLabel->setText(model.qhname);
    m_stateView->setOrderType(model.orderType);
    m_leverView->setLeverage(model.multi);
    m_effortLabel->setText(localizedDecimalText(model.nums) + model.tradeUnit);
    const bool cancelled = model.orderStatus == QLatin1String("-1");
    m_columns = cancelled ? 2 : 3;
    if (cancelled) {
        m_captions[0]->setText(sys::localized(QStringLiteral("挂单价格")));
        m_values[0]->setText(formattedText(model.price, int(model.jingdu)));
        m_captions[1]->setText(sys::localized(QStringLiteral("状态")));
        m_values[1]->setText(sys::localized(QStringLiteral("已撤销")));
        m_values[1]->setTextColor(QColor(255, 116, 43));
    } else {
        m_captions[0]->setText(sys::localized(QStringLiteral("开仓价格")));
        m_values[0]->setText(texts.openPrice);
        m_captions[1]->setText(sys::localized(QStringLiteral("平仓价格")));
        m_values[1]->setText(texts.closePrice);
        kit::themeTextColor(m_values[1], GlobalPicker::themeTextPrimary());
        m_captions[2]->setText(sys::localized(QStringLiteral("平仓净盈亏")));
        m_values[2]->setText(texts.profit);
        m_values[2]->setTextColor(profitToneColor(texts.tone));
    }
    m_captions[2]->setHidden(cancelled);
    m_values[2]->setHidden(cancelled);
    setNeedsLayout();
}

void BVPSHistoryDetailContentView::layoutSubviews() {
    const double width = bounds().width();
    const BVOrderCardStyle::Placer place(width);
    place(m_titleLabel, cs(16), cs(10), std::max(0.0, width - cs(32)), cs(20));
    const double badgeCenter = cs(10) + cs(20) + cs(4) + cs(7.5);
    const double stateWidth = place.fit(m_stateView, cs(16), badgeCenter, cs(15));
    const double leverWidth = place.fit(m_leverView, cs(16) + stateWidth + cs(4), badgeCenter, cs(15));
    place.fit(m_effortLabel, cs(16) + stateWidth + cs(4) + leverWidth + cs(4), badgeCenter, cs(15));
    const double lineY = badgeCenter + cs(7.5) + cs(10);
    place(m_lineView, cs(16), lineY, std::max(0.0, width - cs(32)), BVOrderCardStyle::hairlineWidth());
    const double column = (width - cs(32)) / m_columns;
    for (int i = 0; i < m_columns; ++i) {
        const double x = cs(16) + i * column;
        place(m_values[i], x, lineY + cs(14), column, cs(18));
        place(m_captions[i], x, lineY + cs(14) + cs(18) + cs(6), column, cs(16));
        const auto alignment = i == 0 ? kit::TextAlignment::Natural : (i == m_columns - 1 ? kit::TextAlignment::Right : kit::TextAlignment::Center);
        m_values[i]->setTextAlignment(alignment);
        m_captions[i]->setTextAlignment(alignment);
    }
}

struct BVPSHistoryDetailViewController::Private {
    QString ordersn;
    bool isCancel = false;
    std::unique_ptr<BVPSHistoryDetailViewModel> viewModel;
    BVPositionNavegationBar* navBar = nullptr;
    kit::ScrollView* scroll = nullptr;
    BVPSHistoryDetailContentView* contentView = nullptr;
    BVDetailRowsView* rowsView = nullptr;
    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<rx::Unit> share;
};

BVPSHistoryDetailViewController::BVPSHistoryDetailViewController(QObject* parent)
    : BVPSHistoryDetailViewController(BVPositionsServices::app(), parent) {}

BVPSHistoryDetailViewController::BVPSHistoryDetailViewController(const BVPositionsServices& services, QObject* parent)
    : BaseViewController(parent), d(std::make_unique<Private>()) {
    d->viewModel = std::make_unique<BVPSHistoryDetailViewModel>(services);
}

BVPSHistoryDetailViewController::~BVPSHistoryDetailViewController() = default;

QString BVPSHistoryDetailViewController::ordersn() const { return d->ordersn; }
void BVPSHistoryDetailViewController::setOrdersn(const QString& ordersn) { d->ordersn = ordersn; }
bool BVPSHistoryDetailViewController::isCancel() const { return d->isCancel; }
BVPositionNavegationBar* BVPSHistoryDetailViewController::navBar() const { return d->navBar; }
BVPSHistoryDetailContentView* BVPSHistoryDetailViewController::contentView() const { return d->contentView; }
BVDetailRowsView* BVPSHistoryDetailViewController::rowsView() const { return d->rowsView; }
BVPSHistoryDetailViewModel* BVPSHistoryDetailViewController::viewModel() const { return d->viewModel.get(); }

void BVPSHistoryDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    d->navBar = new BVPositionNavegationBar;
    d->scroll = new kit::ScrollView;
    d->contentView = new BVPSHistoryDetailContentView;
    d->rowsView = new BVDetailRowsView;
    d->scroll->addSubview(d->contentView);
    d->scroll->addSubview(d->rowsView);
    view()->addSubview(d->scroll);
    view()->addSubview(d->navBar);

    const auto out = d->viewModel->transform({d->ordersn, d->getData.asObservable(), d->share.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVPSHistoryDetailViewController> weak(this);
    bag.insert(out.list.subscribe([weak](const QList<BVTradeSuccessModel>& rows) {
        if (!weak) return;
        weak->d->isCancel = rows.size() == 7;
        weak->d->rowsView->setRows(rows);
        weak->viewDidLayoutSubviews();
    }));
    bag.insert(out.model.subscribe([weak](const BVPSPositionItemModel& order) {
        if (!weak) return;
        weak->d->navBar->titleLabel()->setText(order.qhname);
        weak->d->navBar->codeLabel()->setText(order.feature);
        weak->d->contentView->configure(order);
    }));
    bag.insert(d->viewModel->loading.asObservable().subscribe([weak](bool loading) {
        if (weak) BVLoading::loadingBinder(weak->view(), loading);
    }));
    d->getData.onNext(rx::Unit());
}

void BVPSHistoryDetailViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const QRectF bounds = view()->bounds();
    const double width = bounds.width();
    const double top = navigationBarTotalHeight();
    d->navBar->setFrame({0, 0, width, top});
    d->scroll->setFrame({0, top, width, std::max(0.0, bounds.height() - top)});
    d->contentView->setFrame({cs(16), cs(6), width - cs(32), cs(130)});
    const double rowsTop = cs(6) + cs(130) + cs(12);
    d->rowsView->setFrame({0, rowsTop, width, d->rowsView->contentHeight()});
    d->scroll->setContentSize({width, rowsTop + d->rowsView->contentHeight() + bottomSafeAreaInset() + cs(20)});
}

#include "moc_BVPSHistoryDetailViewController.cpp"
