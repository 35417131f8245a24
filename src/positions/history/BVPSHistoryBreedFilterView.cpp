#include "positions/history/BVPSHistoryBreedFilterView.h"

#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/BVProgressHUD.h"
#include "base/BVTradeSearchNavigationBar.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/control/TextField.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/theme/Theme.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "rx/Rx.h"

#include <QPointer>
#include <chrono>

using BVOrderCardStyle::cs;

namespace {

// One instrument found: its name over its code, a hairline under them.
class BVDetailBreedFilterCell : public kit::TableViewCell {
public:
    explicit BVDetailBreedFilterCell(const QString& identifier) : kit::TableViewCell(identifier) {
        setBackgroundColor(Qt::transparent);
        title = BVOrderCardStyle::label(14, kit::FontWeight::Medium, 1);
        code = BVOrderCardStyle::label(12, kit::FontWeight::Regular, 0.5);
        line = BVOrderCardStyle::hairline();
        contentView()->addSubview(title);
        contentView()->addSubview(code);
        contentView()->addSubview(line);
    }
    void layoutSubviews() override {
        kit::TableViewCell::layoutSubviews();
        const double width = contentView()->bounds().width();
        const BVOrderCardStyle::Placer place(width);
        place(title, cs(16), cs(10), width - cs(32), cs(20));
        place(code, cs(16), cs(32), width - cs(32), cs(17));
        place(line, cs(16), contentView()->bounds().height() - BVOrderCardStyle::hairlineWidth(), width - cs(32),
              BVOrderCardStyle::hairlineWidth());
    }
    kit::Label* title;
    kit::Label* code;
    kit::View* line;
};

const QString kBreedCellId = QStringLiteral("BreedCell");

} // namespace

struct BVPSHistoryBreedFilterView::Private : kit::TableViewDataSource, kit::TableViewDelegate {
    BVPSHistoryBreedFilterView* panel = nullptr;
    BVPSHistoryBreedFilterViewModel viewModel;
    BVTradeSearchTextFiledView* searchView = nullptr;
    kit::TableView* tableView = nullptr;
    QList<BVProductModel> rows;
    QString nowFeature;
    rx::BehaviorRelay<QString> searchText{QString()};
    rx::PublishSubject<rx::Unit> reloadTrigger;
    rx::PublishSubject<BVProductModel> itemSelected;

    int numberOfRows(kit::TableView*, int) override { return int(rows.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        auto* cell = static_cast<BVDetailBreedFilterCell*>(table->dequeueReusableCell(kBreedCellId, path));
        if (path.row >= 0 && path.row < rows.size()) {
            cell->title->setText(rows.at(path.row).name);
            cell->code->setText(rows.at(path.row).feature);
        }
        return cell;
    }
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override { return cs(61); }
    void didSelectRow(kit::TableView*, kit::IndexPath path) override { panel->selectRow(path.row); }
};

BVPSHistoryBreedFilterView::BVPSHistoryBreedFilterView(QWidget* parent)
    : BVRecordFilterPanel(QStringLiteral("Breed"), scaledToWidth(52), parent), d(std::make_unique<Private>()) {
    d->panel = this;
    d->searchView = new BVTradeSearchTextFiledView;
    d->tableView = new kit::TableView;
    d->tableView->setBackgroundColor(Qt::transparent);
    d->tableView->registerCell(kBreedCellId, [] { return new BVDetailBreedFilterCell(kBreedCellId); });
    d->tableView->setDataSource(d.get());
    d->tableView->setTableDelegate(d.get());
    d->tableView->setHidden(true);
    contentView()->addSubview(d->searchView);
    contentView()->addSubview(d->tableView);

    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVPSHistoryBreedFilterView> weak(this);
    d->searchView->textField()
        ->textValues()
        .distinctUntilChanged()
        .debounce(std::chrono::milliseconds(300), rx::SharingScheduler::current())
        .distinctUntilChanged()
        .bind(d->searchText)
        .disposed(bag);
    d->searchText.asObservable().subscribe([weak](const QString& text) {
        if (!weak) return;
        weak->d->tableView->setHidden(text.isEmpty());
        weak->setContentHeight(scaledToWidth(text.isEmpty() ? 52 : 380));
    }).disposed(bag);
    const auto out = d->viewModel.transform({d->searchText.asObservable(), d->reloadTrigger.asObservable(), d->itemSelected.asObservable()});
    out.list.subscribe([weak](const QList<BVProductModel>& rows) {
        if (!weak) return;
        weak->d->rows = rows;
        weak->d->tableView->reloadData();
    }).disposed(bag);
    out.selectProduct.skip(1).subscribe([weak](const QString& code) {
        if (weak) weak->d->searchView->textField()->setText(code);
    }).disposed(bag);
    out.confirmQuery.subscribe([weak](const std::pair<QString, QString>& chosen) {
        if (!weak) return;
        weak->d->nowFeature = chosen.second;
        if (weak->pronoConfig) weak->pronoConfig(chosen.first);
        if (weak && weak->hideSelf) weak->hideSelf(chosen.second);
    }).disposed(bag);
    d->viewModel.hudLoading.asObservable().subscribe([](bool loading) { BVProgressHUD::loadingBinder(loading); }).disposed(bag);
}

BVPSHistoryBreedFilterView::~BVPSHistoryBreedFilterView() {
    d->tableView->setDataSource(nullptr);
    d->tableView->setTableDelegate(nullptr);
}

BVPSHistoryBreedFilterViewModel& BVPSHistoryBreedFilterView::viewModel() { return d->viewModel; }
BVTradeSearchTextFiledView* BVPSHistoryBreedFilterView::searchView() const { return d->searchView; }
kit::TableView* BVPSHistoryBreedFilterView::tableView() const { return d->tableView; }
const QList<BVProductModel>& BVPSHistoryBreedFilterView::rows() const { return d->rows; }

void BVPSHistoryBreedFilterView::selectRow(int index) {
    if (index < 0 || index >= d->rows.size()) return;
    d->itemSelected.onNext(d->rows.at(index));
}

void BVPSHistoryBreedFilterView::willShow() { d->searchView->textField()->becomeFirstResponder(); }

void BVPSHistoryBreedFilterView::didHide() { d->searchView->textField()->resignFirstResponder(); }

// An emptied field lifts the restriction; any text keeps the one in force.
void BVPSHistoryBreedFilterView::backdropTapped() {
    if (d->searchView->textField()->text().isEmpty()) {
        if (pronoConfig) pronoConfig(QString());
        if (hideSelf) hideSelf(QString());
        return;
    }
    if (hideSelf) hideSelf(d->nowFeature);
}

void BVPSHistoryBreedFilterView::layoutSubviews() {
    BVRecordFilterPanel::layoutSubviews();
    const double width = contentView()->bounds().width();
    d->searchView->setFrame({cs(16), cs(10), width - cs(32), cs(32)});
    d->tableView->setFrame({0, cs(52), width, std::max(0.0, contentHeight() - cs(52))});
}

#include "moc_BVPSHistoryBreedFilterView.cpp"
