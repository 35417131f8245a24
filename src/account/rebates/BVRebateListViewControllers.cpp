#include "account/rebates/BVRebateListViewControllers.h"

#include "account/invite/BVCommissionTransferFlow.h"
#include "account/rebates/BVRebateRecords.h"
#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/BVLoading.h"
#include "base/BaseNavigationBar.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>
#include <QUrl>

namespace {
double listScaled(double v) { return scaledToWidth(v); }
const QString kRebateCell = QStringLiteral("Cell");

QString rebateDollars(const QString& amount) {
    return QStringLiteral("$") + formattedDecimal(QString::number(parsedDouble(amount).value_or(0), 'f', 8), 2);
}

class RebateRowCell : public kit::TableViewCell {
public:
    explicit RebateRowCell(const QString& identifier) : kit::TableViewCell(identifier) {
        setSelectionStyle(kit::CellSelectionStyle::None);
        setBackgroundColor(Qt::transparent);
        m_card = new kit::View;
        kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
        m_title = new kit::Label;
        m_amount = new kit::Label;
        m_time = new kit::Label;
        for (kit::Label* label : {m_title, m_amount, m_time}) kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
        m_time->setAlpha(0.6);
        m_line = new kit::View;
        kit::themeBackgroundColor(m_line, GlobalPicker::themeFillSoft());
        for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_amount, m_time, m_line}) m_card->addSubview(v);
        contentView()->addSubview(m_card);
    }
    void configure(const BVRebateTableCore::Row& row, int index, int count) {
        m_title->setText(row.title);
        m_amount->setText(row.amount);
        m_time->setText(row.time);
        QFont font = appFont(listScaled(14), kit::FontWeight::Medium);
        font.setStrikeOut(row.voided);
        m_amount->setFont(font);
        if (row.voided) kit::themeTextColor(m_amount, GlobalPicker::themeTextPrimary().withAlpha(0.5));
        else if (row.amountColor.isValid()) kit::themeTextColor(m_amount, kit::ColorPicker{row.amountColor, row.amountColor});
        else kit::themeTextColor(m_amount, GlobalPicker::themeTextPrimary());
        m_line->setHidden(index == count - 1);
        unsigned corners = 0;
        if (index == 0) corners |= kit::TopLeftCorner | kit::TopRightCorner;
        if (index == count - 1) corners |= kit::BottomLeftCorner | kit::BottomRightCorner;
        m_card->setCornerRadius(corners ? 14 : 0);
        m_card->setMaskedCorners(corners);
        setNeedsLayout();
    }
    kit::Label* amountLabel() const { return m_amount; }
    void layoutSubviews() override {
        kit::TableViewCell::layoutSubviews();
        const QRectF b = contentView()->bounds();
        const double inset = listScaled(14);
        const double width = std::max(0.0, b.width() - 2 * inset);
        m_card->setFrame({inset, 0, width, b.height()});
        const bool rtl = isRightToLeft();
        const kit::LeadingPlacer place{width, rtl};
        m_title->setFont(appFont(listScaled(13)));
        m_time->setFont(appFont(listScaled(12)));
        const double line = listScaled(18);
        const double amountWidth = m_amount->intrinsicContentSize().width();
        place(m_title, listScaled(16), listScaled(8), std::max(0.0, width - amountWidth - listScaled(40)), line);
        place(m_time, listScaled(16), b.height() - listScaled(8) - line, width - listScaled(32), line);
        place(m_amount, width - listScaled(16) - amountWidth, (b.height() - line) / 2, amountWidth, line);
        place(m_line, listScaled(16), b.height() - 0.5, width - listScaled(32), 0.5);
    }

private:
    kit::View* m_card;
    kit::Label* m_title;
    kit::Label* m_amount;
    kit::Label* m_time;
    kit::View* m_line;
};
} // namespace

BVRebateTableCore::BVRebateTableCore(QObject* parent) : BVBaseTableControllerCore(parent) {}
BVRebateTableCore::~BVRebateTableCore() = default;

void BVRebateTableCore::setupUI() {
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    setEmptyDataSetTitle(sys::localized(QStringLiteral("没有数据")));
    kit::TableView* table = tableView();
    table->setSeparatorsVisible(false);
    table->setRowHeight(listScaled(56));
    table->registerCell(kRebateCell, [] { return new RebateRowCell(kRebateCell); });
    table->setDataSource(this);
    table->setTableDelegate(this);
    view()->addSubview(table);
    table->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void BVRebateTableCore::bindRows(BVRebatePagedViewModel& viewModel) {
    rx::PublishSubject<rx::Unit> getData;
    const auto output = viewModel.transform({reloadTrigger.asObservable(), getData.asObservable(), m_historyList.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVRebateTableCore> weak(this);
    output.list.subscribe([weak](const QList<sys::JSON>& rows) {
        if (!weak) return;
        weak->m_rows = rows;
        weak->tableView()->reloadData();
    }).disposed(bag);
    viewModel.loading.asObservable().subscribe([weak](bool loading) {
        if (weak) BVLoading::loadingBinder(weak->view(), loading);
    }).disposed(bag);
    getData.onNext(rx::Unit());
}

kit::TableViewCell* BVRebateTableCore::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<RebateRowCell*>(table->dequeueReusableCell(kRebateCell, path));
    if (path.row >= 0 && path.row < m_rows.size()) cell->configure(rowAt(m_rows.at(path.row)), path.row, int(m_rows.size()));
    return cell;
}

kit::Label* BVRebateTableCore::shownAmount(int row) {
    auto* cell = static_cast<RebateRowCell*>(tableView()->cellForRow({0, row}));
    return cell ? cell->amountLabel() : nullptr;
}

void BVRebateTableCore::didSelectRow(kit::TableView*, kit::IndexPath path) {
    if (path.row < 0 || path.row >= m_rows.size()) return;
    const QString route = routeAt(m_rows.at(path.row));
    if (!route.isEmpty()) appNavigator().open(route, navigationController());
}

BVEarningsViewController::BVEarningsViewController(QObject* parent) : BVPagedListScreen<BVRebateTableCore, BVEarningsViewModel>(parent) {}

void BVEarningsViewController::viewDidLoad() {
    BVPagedListScreen<BVRebateTableCore, BVEarningsViewModel>::viewDidLoad();
    bindRows(viewModel());
}

BVRebateTableCore::Row BVEarningsViewController::rowAt(const sys::JSON& json) const {
    const BVEarningsModel model(json);
    return {sys::localized(QStringLiteral("好友ID")) + QStringLiteral(": ") + model.fromuid, rebateDollars(model.price),
            timestampDateTimeText(model.createtime), model.status == QLatin1String("3"), GlobalPicker::highlightOrange()};
}

QString BVEarningsViewController::routeAt(const sys::JSON& json) const {
    return QStringLiteral("bv://account/earnings/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(BVEarningsModel(json).id));
}

BVCommissionViewController::BVCommissionViewController(QObject* parent)
    : BVPagedListScreen<BVRebateTableCore, BVCommissionDetailViewModel>(parent) {}

void BVCommissionViewController::viewDidLoad() {
    BVPagedListScreen<BVRebateTableCore, BVCommissionDetailViewModel>::viewDidLoad();
    bindRows(viewModel());
}

BVRebateTableCore::Row BVCommissionViewController::rowAt(const sys::JSON& json) const {
    const BVCommissionDetailModel model(json);
    return {sys::localized(QStringLiteral("佣金划转")), rebateDollars(model.amount), timestampDateTimeText(model.createTime), false,
            GlobalPicker::fundsDecrease()};
}

QString BVCommissionViewController::routeAt(const sys::JSON& json) const {
    return BVCommissionTransferFlow::detailRoute(BVCommissionDetailModel(json).id);
}

#include "moc_BVRebateListViewControllers.cpp"
