#include "positions/history/BVPSHistoryDetailViewController.h"

#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/BVLoading.h"
#include "base/BaseNavigationBar.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/widgets/BVShareButton.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/records/BVPSPositionItemModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "positions/detail/BVOrderDetailNavigationBar.h"
#include "positions/detail/BVPLExplainViewController.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "positions/history/BVPSHistoryDetailViewModel.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "positions/share/BVOrderShareViewController.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>
#include <QUrl>

using BVOrderCardStyle::cs;

namespace {

QString historyInstrumentRoute(const std::optional<std::pair<QString, QString>>& pushInfo) {
    if (!pushInfo) return {};
    return QStringLiteral("bv://trade/product/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(pushInfo->first)) +
           QStringLiteral("&b=") + QString::fromUtf8(QUrl::toPercentEncoding(pushInfo->second));
}

// A tap anywhere on a history card opens its instrument.
void historyOpenInstrumentOnTap(kit::View* card, std::function<QString()> route) {
    auto* tap = new kit::TapGestureRecognizer;
    QPointer<kit::View> weak(card);
    tap->addAction([weak, route = std::move(route)](kit::GestureRecognizer*) {
        if (!weak) return;
        const QString target = route();
        kit::ViewController* owner = owningViewController(weak);
        if (target.isEmpty() || !owner || !owner->navigationController()) return;
        BVURLNavigator::shared().open(target, owner->navigationController());
    });
    card->addGestureRecognizer(tap);
}

kit::ImageView* historyChevron() {
    kit::Image arrow = kit::Image::named(QStringLiteral("ps_detail_right"));
    if (isInterfaceRightToLeft()) arrow = arrow.horizontallyFlipped();
    return new kit::ImageView(arrow);
}

void styleHistoryCard(kit::View* card) {
    card->setCornerRadius(14);
    card->setClipsToBounds(true);
    kit::themeBackgroundColor(card, GlobalPicker::themeBackgroundElevated());
}

double historyLabelHeight(kit::Label* label, double width) { return std::ceil(label->sizeThatFits({std::max(1.0, width), 10000}).height()); }

} // namespace

// ---- Closed position card ----

BVPSHistoryDetailContentView::BVPSHistoryDetailContentView(QWidget* parent) : kit::View(parent) {
    styleHistoryCard(this);
    m_titleLabel = BVOrderCardStyle::label(14, kit::FontWeight::Medium, 1);
    m_rightImageView = historyChevron();
    m_shareButton = makeShareButton();
    m_shareButton->setHitAreaInsets({-cs(10), -cs(16), -cs(16), -cs(14)});
    m_stateView = new BVPositionTypeStateView;
    m_leverView = new BVPositionLeverView;
    m_effortLabel = BVOrderCardStyle::label(10, kit::FontWeight::Regular, 0.5);
    m_lineView = BVOrderCardStyle::hairline();
    for (kit::View*& line : m_columnLines) line = BVOrderCardStyle::hairline();
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_rightImageView, m_shareButton, m_stateView, m_leverView,
                                                             m_effortLabel, m_lineView, m_columnLines[0], m_columnLines[1]})
        addSubview(view);
    const char* captions[3] = {"开仓价格", "平仓价格", "平仓净盈亏"};
    for (int i = 0; i < 3; ++i) {
        m_captions[i] = BVOrderCardStyle::label(11, kit::FontWeight::Regular, 0.9);
        m_captions[i]->setNumberOfLines(0);
        m_captions[i]->setText(sys::localized(QString::fromUtf8(captions[i])));
        m_values[i] = BVOrderCardStyle::label(13, kit::FontWeight::Semibold, 1);
        addSubview(m_captions[i]);
        addSubview(m_values[i]);
    }
    m_infoImageView = new kit::ImageView(kit::Image::named(QStringLiteral("trade_info")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_infoImageView->setTintColor(GlobalPicker::inactiveGrey());
    m_infoButton = new kit::Button;
    m_infoButton->setBackgroundColor(Qt::transparent);
    addSubview(m_infoImageView);
    addSubview(m_infoButton);
    QPointer<BVPSHistoryDetailContentView> weak(this);
    m_infoButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->presentNetPLExplain();
    });
    historyOpenInstrumentOnTap(this, [weak] { return weak ? weak->instrumentRoute() : QString(); });
}

BVPSHistoryDetailContentView::~BVPSHistoryDetailContentView() = default;

QString BVPSHistoryDetailContentView::floatValueText(const QString& ykprice) {
    const auto value = strictDouble(ykprice);
    return (value && *value > 0 ? QStringLiteral("$+") : QStringLiteral("$")) + formattedDecimal(ykprice, 2, true);
}

void BVPSHistoryDetailContentView::configure(const BVPSPositionItemModel& model) {
    m_pushInfo = std::make_pair(model.qhid, model.prono);
    m_titleLabel->setText(model.qhname);
    m_effortLabel->setText(localizedDecimalText(model.nums) + QLatin1Char(' ') + model.tradeUnit);
    m_stateView->setOrderType(model.orderType);
    m_leverView->setLeverage(model.multi);
    m_values[0]->setText(formattedText(model.price, int(model.priceDigits)));
    m_values[1]->setText(formattedText(model.saleprice, int(model.priceDigits)));
    m_values[2]->setText(floatValueText(model.ykprice));
    const auto profit = strictDouble(model.ykprice);
    m_values[2]->setTextColor(profit ? detailProfitColor(*profit) : GlobalPicker::unchangedGrey());
    setNeedsLayout();
}

QString BVPSHistoryDetailContentView::instrumentRoute() const { return historyInstrumentRoute(m_pushInfo); }

void BVPSHistoryDetailContentView::presentNetPLExplain() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    auto* sheet = new BVPLExplainViewController;
    sheet->titleStr = sys::localized(QStringLiteral("平仓净盈亏"));
    sheet->reloadValues(values);
    presentPanModal(owner, sheet);
}

double BVPSHistoryDetailContentView::heightForWidth(double width) const {
    const double column = (width - cs(32)) / 3;
    double captions = 0;
    for (int i = 0; i < 2; ++i) captions = std::max(captions, historyLabelHeight(m_captions[i], column - cs(6)));
    captions = std::max(captions, historyLabelHeight(m_captions[2], column - cs(6) - cs(16)));
    const double lineY = cs(10) + cs(20) + cs(4) + cs(15) + cs(10);
    return lineY + cs(14) + cs(18) + cs(6) + captions + cs(14);
}

void BVPSHistoryDetailContentView::layoutSubviews() {
    const double width = bounds().width();
    const BVOrderCardStyle::Placer place(width);
    const double shareX = width - cs(14) - cs(16);
    const double titleWidth = std::min(m_titleLabel->intrinsicContentSize().width(), shareX - cs(8) - cs(7) - cs(6) - cs(16));
    place(m_titleLabel, cs(16), cs(10), std::max(0.0, titleWidth), cs(20));
    place(m_rightImageView, cs(16) + titleWidth + cs(6), cs(20) - cs(6), cs(7), cs(12));
    place(m_shareButton, shareX, cs(30) + cs(2) - cs(8), cs(16), cs(16));
    const double badgeCenter = cs(10) + cs(20) + cs(4) + cs(7.5);
    const double stateWidth = place.fit(m_stateView, cs(16), badgeCenter, cs(15));
    const double leverWidth = place.fit(m_leverView, cs(16) + stateWidth + cs(4), badgeCenter, cs(15));
    place.fit(m_effortLabel, cs(16) + stateWidth + cs(4) + leverWidth + cs(4), badgeCenter, cs(15));
    const double lineY = badgeCenter + cs(7.5) + cs(10);
    const double lineWidth = std::max(0.0, width - cs(32));
    place(m_lineView, cs(16), lineY, lineWidth, BVOrderCardStyle::hairlineWidth());
    const double column = lineWidth / 3;
    const double valuesY = lineY + cs(14), captionsY = valuesY + cs(18) + cs(6);
    const double bottom = bounds().height() - cs(10);
    for (int i = 0; i < 2; ++i)
        place(m_columnLines[i], cs(16) + column * (i + 1), lineY + cs(10), BVOrderCardStyle::hairlineWidth(), std::max(0.0, bottom - lineY - cs(10)));
    // Opening price at the start, closing price in the middle, the result at the end.
    place(m_values[0], cs(16), valuesY, column, cs(18));
    place(m_captions[0], cs(16), captionsY, column - cs(6), historyLabelHeight(m_captions[0], column - cs(6)));
    place(m_values[1], cs(16) + column, valuesY, column, cs(18));
    m_values[1]->setTextAlignment(kit::TextAlignment::Center);
    m_captions[1]->setTextAlignment(kit::TextAlignment::Center);
    place(m_captions[1], cs(16) + column + cs(6), captionsY, column - cs(12), historyLabelHeight(m_captions[1], column - cs(12)));
    const bool rtl = place.rightToLeft;
    const auto trailing = rtl ? kit::TextAlignment::Left : kit::TextAlignment::Right;
    m_values[2]->setTextAlignment(trailing);
    m_captions[2]->setTextAlignment(trailing);
    place(m_values[2], cs(16) + 2 * column, valuesY, column, cs(18));
    const double infoWidth = cs(12) + cs(4);
    const double captionWidth = std::min(m_captions[2]->intrinsicContentSize().width(), column - cs(6) - infoWidth);
    const double captionHeight = historyLabelHeight(m_captions[2], captionWidth);
    const double end = cs(16) + lineWidth;
    place(m_captions[2], end - infoWidth - captionWidth, captionsY, captionWidth, captionHeight);
    place(m_infoImageView, end - cs(12), captionsY + (captionHeight - cs(12)) / 2, cs(12), cs(12));
    place(m_infoButton, end - cs(6) - cs(18), captionsY + captionHeight / 2 - cs(18), cs(36), cs(36));
}

// ---- Cancelled order card ----

BVHistoryOrderCancelContentView::BVHistoryOrderCancelContentView(QWidget* parent) : kit::View(parent) {
    styleHistoryCard(this);
    m_titleLabel = BVOrderCardStyle::label(14, kit::FontWeight::Medium, 1);
    m_rightImageView = historyChevron();
    m_stateView = new BVPositionTypeStateView;
    m_leverView = new BVPositionLeverView;
    m_effortLabel = BVOrderCardStyle::label(10, kit::FontWeight::Regular, 0.5);
    m_lineView = BVOrderCardStyle::hairline();
    m_verticalLineView = BVOrderCardStyle::hairline();
    m_nowValueLabel = BVOrderCardStyle::label(13, kit::FontWeight::Semibold, 1);
    m_nowLabel = BVOrderCardStyle::label(12, kit::FontWeight::Regular, 0.9);
    m_nowLabel->setNumberOfLines(0);
    m_nowLabel->setText(sys::localized(QStringLiteral("挂单价格")));
    m_stateLabel = BVOrderCardStyle::label(12, kit::FontWeight::Medium, 1);
    m_stateLabel->setNumberOfLines(0);
    m_stateLabel->setText(sys::localized(QStringLiteral("已撤销")));
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_rightImageView, m_stateView, m_leverView, m_effortLabel, m_lineView,
                                                             m_verticalLineView, m_nowValueLabel, m_nowLabel, m_stateLabel})
        addSubview(view);
    QPointer<BVHistoryOrderCancelContentView> weak(this);
    historyOpenInstrumentOnTap(this, [weak] { return weak ? weak->instrumentRoute() : QString(); });
}

void BVHistoryOrderCancelContentView::configure(const BVPSPositionItemModel& model) {
    m_pushInfo = std::make_pair(model.qhid, model.prono);
    m_titleLabel->setText(model.qhname);
    m_effortLabel->setText(localizedDecimalText(model.nums) + model.tradeUnit);
    m_stateView->setOrderType(model.orderType);
    m_leverView->setLeverage(model.multi);
    m_nowValueLabel->setText(formattedText(model.price, int(model.priceDigits)));
    setNeedsLayout();
}

QString BVHistoryOrderCancelContentView::instrumentRoute() const { return historyInstrumentRoute(m_pushInfo); }

double BVHistoryOrderCancelContentView::heightForWidth(double width) const {
    const double lineY = cs(10) + cs(20) + cs(10);
    return lineY + cs(12) + cs(18) + cs(6) + historyLabelHeight(m_nowLabel, width / 2 - cs(22)) + cs(14);
}

void BVHistoryOrderCancelContentView::layoutSubviews() {
    const double width = bounds().width(), height = bounds().height();
    const BVOrderCardStyle::Placer place(width);
    const double titleCenter = cs(20);
    const double effortStart = place.fitEnding(m_effortLabel, width - cs(14), titleCenter, cs(15));
    const double leverStart = place.fitEnding(m_leverView, effortStart - cs(4), titleCenter, cs(15));
    const double stateStart = place.fitEnding(m_stateView, leverStart - cs(4), titleCenter, cs(15));
    const double titleWidth = std::max(0.0, std::min(m_titleLabel->intrinsicContentSize().width(), stateStart - cs(4) - cs(7) - cs(6) - cs(16)));
    place(m_titleLabel, cs(16), cs(10), titleWidth, cs(20));
    place(m_rightImageView, cs(16) + titleWidth + cs(6), titleCenter - cs(6), cs(7), cs(12));
    const double lineY = cs(10) + cs(20) + cs(10);
    place(m_lineView, cs(16), lineY, std::max(0.0, width - cs(32)), BVOrderCardStyle::hairlineWidth());
    place(m_verticalLineView, width / 2, lineY + cs(10), BVOrderCardStyle::hairlineWidth(), std::max(0.0, height - lineY - cs(20)));
    place(m_nowValueLabel, cs(16), lineY + cs(12), width / 2 - cs(22), cs(18));
    const double captionWidth = width / 2 - cs(22);
    place(m_nowLabel, cs(16), lineY + cs(12) + cs(18) + cs(6), captionWidth, historyLabelHeight(m_nowLabel, captionWidth));
    const double stateWidth = std::max(0.0, width / 2 - cs(6) - cs(16));
    const double stateHeight = historyLabelHeight(m_stateLabel, stateWidth);
    m_stateLabel->setTextAlignment(place.rightToLeft ? kit::TextAlignment::Left : kit::TextAlignment::Right);
    place(m_stateLabel, width / 2 + cs(6), lineY + (height - lineY - stateHeight) / 2, stateWidth, stateHeight);
}

// ---- Margin row ----

BVPSHistoryCashCell::Texts BVPSHistoryCashCell::texts(const QString& value) {
    const QStringList parts = value.split(QLatin1Char('&'));
    // A value without "&" is an amount with no voucher.
    const QString deductionText = parts.size() > 1 ? parts.at(0) : QString();
    const QString amountText = parts.size() > 1 ? parts.at(1) : parts.at(0);
    const double deduction = strictDouble(deductionText).value_or(0);
    const double amount = strictDouble(amountText).value_or(0);
    Texts texts;
    texts.showsDiscount = deduction != 0;
    texts.discount = QStringLiteral("$") + formattedDecimal(amountText, 2, true);
    texts.value = QStringLiteral("$") + formattedDecimal(QString::number(amount - deduction, 'f', 10), 2, true);
    return texts;
}

BVPSHistoryCashCell::BVPSHistoryCashCell(const QString& reuseIdentifier, QWidget* parent) : kit::TableViewCell(reuseIdentifier, parent) {
    setBackgroundColor(Qt::transparent);
    kit::View* content = contentView();
    m_titleLabel = detailRowLabel(content, 0.6);
    detailRowTitleConstraints(m_titleLabel);
    m_valueLabel = detailRowLabel(content, 1);
    kit::Image arrow = kit::Image::named(QStringLiteral("position_arrow_right")).withRenderingMode(kit::Image::RenderingMode::Template);
    if (isInterfaceRightToLeft()) arrow = arrow.horizontallyFlipped();
    m_rightImageView = new kit::ImageView(arrow);
    kit::themeTintColor(m_rightImageView, GlobalPicker::themeTextPrimary().withAlpha(0.7));
    m_discountLabel = new kit::Label;
    content->addSubview(m_rightImageView);
    content->addSubview(m_discountLabel);
    m_valueLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(16));
        make.centerY().equalToSuperview();
    });
    m_rightImageView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_valueLabel->anchors().leading()).offset(-scaledToWidth(2));
        make.centerY().equalTo(m_valueLabel->anchors().centerY());
        make.width().height().equalTo(scaledToWidth(12));
    });
    m_discountLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_rightImageView->anchors().leading()).offset(-scaledToWidth(2));
        make.centerY().equalToSuperview();
        make.leading().greaterThanOrEqualTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(16));
    });
    detailRowHairline(content);
}

void BVPSHistoryCashCell::configure(const QString& title, const QString& value) {
    m_titleLabel->setText(title);
    const Texts shown = texts(value);
    m_valueLabel->setText(shown.value);
    m_discountLabel->setHidden(!shown.showsDiscount);
    m_rightImageView->setHidden(!shown.showsDiscount);
    const QString discount = shown.discount;
    kit::Theme::bind(m_discountLabel, QStringLiteral("attributedText"), [label = m_discountLabel, discount](int theme) {
        kit::TextAttributes attributes;
        attributes.font = appFont(scaledToWidth(12));
        attributes.color = GlobalPicker::themeTextFaded().at(theme);
        attributes.strikethrough = true;
        label->setAttributedText(kit::AttributedText(discount, attributes));
    });
}

// ---- Screen ----

struct BVPSHistoryDetailViewController::Private {
    QString ordersn;
    bool shouldPop = false;
    bool isCancel = false;
    QList<BVTradeSuccessModel> rows;
    QList<BVPLExplainModel> pLModel;
    std::unique_ptr<BVPSHistoryDetailViewModel> viewModel;
    BVOrderDetailNavigationBar* navBar = nullptr;
    kit::TableView* table = nullptr;
    kit::View* header = nullptr;
    BVPSHistoryDetailContentView* contentView = nullptr;
    BVHistoryOrderCancelContentView* cancelContentView = nullptr;
    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<rx::Unit> shareTrigger;
};

BVPSHistoryDetailViewController::BVPSHistoryDetailViewController(QObject* parent)
    : BVPSHistoryDetailViewController(BVPositionsServices::app(), parent) {}

BVPSHistoryDetailViewController::BVPSHistoryDetailViewController(const BVPositionsServices& services, QObject* parent)
    : BVBaseViewControllerCore(parent), d(std::make_unique<Private>()) {
    d->viewModel = std::make_unique<BVPSHistoryDetailViewModel>(services);
}

BVBaseViewModel& BVPSHistoryDetailViewController::baseViewModel() { return *d->viewModel; }

BVPSHistoryDetailViewController::~BVPSHistoryDetailViewController() = default;

QString BVPSHistoryDetailViewController::ordersn() const { return d->ordersn; }
void BVPSHistoryDetailViewController::setOrdersn(const QString& ordersn) { d->ordersn = ordersn; }
bool BVPSHistoryDetailViewController::popsBelowDetail() const { return d->shouldPop; }
void BVPSHistoryDetailViewController::setShouldPop(bool on) { d->shouldPop = on; }
bool BVPSHistoryDetailViewController::isCancel() const { return d->isCancel; }
const QList<BVTradeSuccessModel>& BVPSHistoryDetailViewController::rows() const { return d->rows; }
const QList<BVPLExplainModel>& BVPSHistoryDetailViewController::pLModel() const { return d->pLModel; }
BVOrderDetailNavigationBar* BVPSHistoryDetailViewController::navBar() const { return d->navBar; }
BVPSHistoryDetailContentView* BVPSHistoryDetailViewController::contentView() const { return d->contentView; }
BVHistoryOrderCancelContentView* BVPSHistoryDetailViewController::cancelContentView() const { return d->cancelContentView; }
kit::TableView* BVPSHistoryDetailViewController::listTableView() const { return d->table; }
BVPSHistoryDetailViewModel* BVPSHistoryDetailViewController::viewModel() const { return d->viewModel.get(); }

void BVPSHistoryDetailViewController::viewDidLoad() {
    BVBaseViewControllerCore::viewDidLoad();
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    d->navBar = new BVOrderDetailNavigationBar;
    QPointer<BVPSHistoryDetailViewController> weak(this);
    d->navBar->navigationBarBackTapped = [weak] {
        if (weak) weak->leave(true);
    };
    // Opened over a detail that closed meanwhile, a swipe back takes both screens away at once.
    setPopInterceptor([weak] {
        if (!weak || !weak->d->shouldPop) return true;
        QMetaObject::invokeMethod(weak, [weak] {
            if (weak) weak->leave(false);
        }, Qt::QueuedConnection);
        return false;
    });
    d->table = new kit::TableView(kit::TableStyle::Grouped);
    d->table->setBackgroundColor(Qt::transparent);
    d->table->setSeparatorsVisible(false);
    d->table->setShowsVerticalScrollIndicator(false);
    d->table->setRowHeight(kit::TableView::automaticDimension);
    d->table->setEstimatedRowHeight(scaledToWidth(36));
    d->table->registerCell(QStringLiteral("TradeCell"), [] { return new BVPositionDetailTextCell(QStringLiteral("TradeCell")); });
    d->table->registerCell(QStringLiteral("TradeCopy"), [] { return new BVPositionDetailTextCell(QStringLiteral("TradeCopy"), true); });
    d->table->registerCell<BVPositionDetailCell>(QStringLiteral("PLCell"));
    d->table->registerCell<BVPositionDetailCouponCell>(QStringLiteral("CouponCell"));
    d->table->registerCell<BVPSHistoryCashCell>(QStringLiteral("CashCell"));
    // One header holds both cards and shows the one of the record (the table would delete a
    // header it is given another one for).
    d->header = new kit::View;
    kit::themeBackgroundColor(d->header, GlobalPicker::themeBackgroundPage());
    d->contentView = new BVPSHistoryDetailContentView;
    d->cancelContentView = new BVHistoryOrderCancelContentView;
    d->header->addSubview(d->contentView);
    d->header->addSubview(d->cancelContentView);
    auto* footer = new kit::View;
    footer->setFrame({0, 0, screenWidth(), bottomSafeAreaInset() + cs(20)});
    d->table->setTableFooterView(footer);
    view()->addSubview(d->table);
    view()->addSubview(d->navBar);
    d->table->setDataSource(this);
    d->table->setTableDelegate(this);
    showHeader();

    const auto out = d->viewModel->transform({d->ordersn, d->getData.asObservable(), d->shareTrigger.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    bag.insert(d->contentView->shareButton()->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->d->shareTrigger.onNext(rx::Unit());
    }));
    bag.insert(out.list.subscribe([weak](const QList<BVTradeSuccessModel>& rows) {
        if (!weak) return;
        weak->d->isCancel = rows.size() == 7;
        weak->d->rows = rows;
        weak->showHeader();
        weak->d->table->reloadData();
    }));
    bag.insert(out.model.subscribe([weak](const BVPSPositionItemModel& order) {
        if (!weak) return;
        weak->d->navBar->titleLabel()->setText(order.qhname);
        weak->d->navBar->codeLabel()->setText(order.feature);
        weak->d->contentView->configure(order);
        weak->d->cancelContentView->configure(order);
        weak->viewDidLayoutSubviews();
    }));
    bag.insert(out.netPLModel.subscribe([weak](const QList<BVPLExplainModel>& values) {
        if (weak) weak->d->contentView->values = values;
    }));
    bag.insert(out.pLModel.subscribe([weak](const QList<BVPLExplainModel>& values) {
        if (weak) weak->d->pLModel = values;
    }));
    bag.insert(out.modeShareVC.subscribe([weak](const std::pair<QuoteList, BVPSPositionItemModel>& share) {
        if (!weak) return;
        auto* card = new BVOrderShareViewController;
        card->model = share.second;
        for (const KLineModelV2& bar : share.first) card->lineData.push_back(bar.close);
        weak->present(card, true);
    }));
    bag.insert(d->viewModel->loading.asObservable().subscribe([weak](bool loading) {
        if (weak) BVLoading::loadingBinder(weak->view(), loading);
    }));
    bindErrorView();  // the order's load; the share card's price line drops its failures
    d->getData.onNext(rx::Unit());
}

void BVPSHistoryDetailViewController::showHeader() {
    if (!d->table) return;
    d->contentView->setHidden(d->isCancel);
    d->cancelContentView->setHidden(!d->isCancel);
    if (d->table->tableHeaderView() != d->header) d->table->setTableHeaderView(d->header);
    viewDidLayoutSubviews();
}

void BVPSHistoryDetailViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (!d->table || !d->cancelContentView) return;  // laid out while the base screen builds
    const QRectF bounds = view()->bounds();
    const double width = bounds.width();
    const double top = navigationController() ? navigationBarTotalHeight() : cs(16);
    d->navBar->setFrame({0, 0, width, navigationBarTotalHeight()});
    d->table->setFrame({0, top, width, std::max(0.0, bounds.height() - top)});
    const double cardWidth = std::max(0.0, width - cs(32));
    const double closedHeight = d->contentView->heightForWidth(cardWidth);
    const double cancelHeight = d->cancelContentView->heightForWidth(cardWidth);
    d->contentView->setFrame({cs(16), 0, cardWidth, closedHeight});
    d->cancelContentView->setFrame({cs(16), 0, cardWidth, cancelHeight});
    const QRectF headerFrame(0, 0, width, (d->isCancel ? cancelHeight : closedHeight) + cs(6));
    if (d->header->frame() != headerFrame) {
        d->header->setFrame(headerFrame);
        d->table->setTableHeaderView(d->header);
    }
}

int BVPSHistoryDetailViewController::numberOfRows(kit::TableView*, int) { return int(d->rows.size()); }

kit::TableViewCell* BVPSHistoryDetailViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    const int row = path.row;
    const BVTradeSuccessModel model = row < d->rows.size() ? d->rows.at(row) : BVTradeSuccessModel();
    if (!d->isCancel && row == 8) {
        auto* cell = static_cast<BVPositionDetailCell*>(table->dequeueReusableCell(QStringLiteral("PLCell"), path));
        cell->configure(model.title, model.value);
        cell->delegate = this;
        return cell;
    }
    if (!d->isCancel && row == 10) {
        auto* cell = static_cast<BVPSHistoryCashCell*>(table->dequeueReusableCell(QStringLiteral("CashCell"), path));
        cell->configure(model.title, model.value);
        return cell;
    }
    if (!d->isCancel && row == 11) {
        auto* cell = static_cast<BVPositionDetailCouponCell*>(table->dequeueReusableCell(QStringLiteral("CouponCell"), path));
        cell->configure(model.title, model.value);
        return cell;
    }
    const QString identifier = row == 1 ? QStringLiteral("TradeCopy") : QStringLiteral("TradeCell");
    auto* cell = static_cast<BVPositionDetailTextCell*>(table->dequeueReusableCell(identifier, path));
    cell->configure(model.title, model.value);
    return cell;
}

void BVPSHistoryDetailViewController::positionDetailCellDidTapInfo() {
    auto* sheet = new BVPLExplainViewController;
    sheet->titleStr = sys::localized(QStringLiteral("平仓盈亏"));
    sheet->reloadValues(d->pLModel);
    presentPanModal(this, sheet);
}

// Opened over a position detail that closed meanwhile, leaving also takes that detail away: back
// to the screen below the nearest one in the stack (without one, this screen alone goes).
void BVPSHistoryDetailViewController::leave(bool animated) {
    kit::NavigationController* navigation = navigationController();
    if (!navigation) return;
    if (d->shouldPop) {
        const std::vector<kit::ViewController*> stack = navigation->viewControllers();
        for (size_t i = stack.size(); i-- > 0;) {
            if (!dynamic_cast<BVPositionDetailViewController*>(stack[i]) || i == 0) continue;
            navigation->popToViewController(stack[i - 1], animated);
            return;
        }
    }
    navigation->popViewController(animated);
}

#include "moc_BVPSHistoryDetailViewController.cpp"
