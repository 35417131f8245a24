/*
 * Shows a search field that unfolds into a list of the instruments found and reports the one
 * chosen. Typed text goes through the view model's transform(), whose list output fills d->rows
 * and the table. A tapped row travels back as itemSelected, and a confirmQuery value calls
 * productConfig and then hideSelf. The nested Private struct holds this state and serves the table
 * and its empty state as source and delegate, so it must be detached from them before it is
 * destroyed. The view model's hudLoading drives both the empty state and the shared loading
 * overlay.
 */
#include "base/recordfilter/BVDetailBreedFilterView.h"

#include "base/display/DesignValues.h"
#include "base/palette/BasePalette.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/ThemedLabel.h"
#include "base/model/SubscribeFor.h"
#include "base/recordfilter/BVDetailBreedFilterViewModel.h"
#include "base/recordfilter/BVDetailBreedSearchView.h"
#include "base/refresh/BVRefreshBinding.h"
#include "base/refresh/BVRefreshFooter.h"
#include "base/refresh/BVRefreshHeader.h"
#include "kit/anim/Animate.h"
#include "kit/text/Label.h"
#include "kit/control/TextField.h"
#include "kit/empty/EmptyState.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/StateColors.h"

#include <QPointer>

namespace {

// Design lengths of the instrument filter panel and its rows, scaled to the screen width where used.
struct BreedFilterStyle {
    // A row
    double rowHeight = 61;
    double titleFontSize = 13;
    double codeFontSize = Design::captionFont;
    double rowSideInset = 16;           // the name, the code and the hairline from either side
    double rowTextInset = 12;           // the name under the top, the code over the bottom
    // The panel
    double collapsedHeight = 52;        // with nothing typed: the field alone
    double expandedHeight = 380;        // with the list of instruments found
    double emptyFontSize = Design::bodyFont;
    double emptySpacing = 12;
};
constexpr BreedFilterStyle kBreedFilter{};

// Unscaled: the search field's own height.
constexpr double kBreedFieldHeight = 52;

// One instrument found: its name over its code, a hairline under them.
class BVDetailBreedFilterCell : public kit::TableViewCell {
public:
    explicit BVDetailBreedFilterCell(const QString& identifier) : kit::TableViewCell(identifier) {
        setBackgroundColor(Qt::transparent);
        title = makeThemedLabel(kBreedFilter.titleFontSize, kit::FontWeight::Medium, 1);
        code = new kit::Label;
        code->setFont(appFont(scaledToWidth(kBreedFilter.codeFontSize)));
        code->setTextColor(GlobalPicker::instrumentCodeGrey());
        line = new kit::View;
        kit::themeBackgroundColor(line, GlobalPicker::themeLineFaint());
        contentView()->addSubview(title);
        contentView()->addSubview(code);
        contentView()->addSubview(line);
    }
    void layoutSubviews() override {
        // Runs first, since contentView's bounds are read below.
        kit::TableViewCell::layoutSubviews();
        const double width = contentView()->bounds().width();
        const double height = contentView()->bounds().height();
        const double titleHeight = title->intrinsicContentSize().height(), codeHeight = code->intrinsicContentSize().height();
        // Gets the row's width and the writing direction, so one leading inset can serve both
        // directions.
        const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
        const double side = scaledToWidth(kBreedFilter.rowSideInset);
        const double textInset = scaledToWidth(kBreedFilter.rowTextInset);
        // The inset counts on both sides: at scale 1 a row 375 wide leaves 375 - 32 = 343.
        const double textWidth = width - scaledToWidth(2 * kBreedFilter.rowSideInset);
        place(title, side, textInset, textWidth, titleHeight);
        // At scale 1 a row is 61 high, so a code label 14 high starts at 61 - 12 - 14 = 35 and
        // ends 12 above the bottom.
        place(code, side, height - textInset - codeHeight, textWidth, codeHeight);
        place(line, side, contentView()->bounds().height() - hairlineWidth(), textWidth, hairlineWidth());
    }
    kit::Label* title;
    kit::Label* code;
    kit::View* line;
};

const QString kBreedCellId = QStringLiteral("BreedCell");

} // namespace

struct BVDetailBreedFilterView::Private : kit::TableViewDataSource, kit::TableViewDelegate, kit::EmptyStateSource, kit::EmptyStateDelegate {
    // Points back to the owner, which holds this struct in d, so the pointer is good for as long
    // as the panel stands.
    BVDetailBreedFilterView* panel = nullptr;
    std::shared_ptr<BVDetailBreedFilterViewModel> viewModel;
    BVDetailBreedSearchView* searchView = nullptr;
    kit::TableView* tableView = nullptr;
    BVRefreshHeader* header = nullptr;
    BVRefreshFooter* footer = nullptr;
    QList<BVProductModel> rows;
    // Code of the instrument last confirmed, empty for none; backdropTapped() hands it back when
    // the panel closes without a new choice.
    QString nowFeature;
    rx::PublishSubject<rx::Unit> reloadTrigger;
    rx::PublishSubject<BVProductModel> itemSelected;

    int numberOfRows(kit::TableView*, int) override { return int(rows.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        // The cast holds because the constructor registers BVDetailBreedFilterCell under this
        // identifier.
        auto* cell = static_cast<BVDetailBreedFilterCell*>(table->dequeueReusableCell(kBreedCellId, path));
        if (path.row >= 0 && path.row < rows.size()) {
            cell->title->setText(rows.at(path.row).name);
            cell->code->setText(rows.at(path.row).feature);
        }
        return cell;
    }
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override { return scaledToWidth(kBreedFilter.rowHeight); }
    void didSelectRow(kit::TableView*, kit::IndexPath path) override { panel->selectRow(path.row); }

    // "Nothing found", once a search has answered (never while its first page is on its way).
    bool isDataLoaded = false;
    kit::AttributedText emptyTitle(kit::ScrollView*) override {
        return kit::AttributedText(sys::localized(QStringLiteral("未搜索到相关结果")),
                                   {.font = appFont(scaledToWidth(kBreedFilter.emptyFontSize), kit::FontWeight::Medium), .color = GlobalPicker::emptyTextGrey()});
    }
    kit::Image emptyImage(kit::ScrollView*) override {
        return kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("tb_icon_search_empty") : QStringLiteral("tb_icon_search_empty_skin2"));
    }
    double emptySpacing(kit::ScrollView*) override { return scaledToWidth(kBreedFilter.emptySpacing); }
    bool emptyStateShouldDisplay(kit::ScrollView*) override { return isDataLoaded; }
    void setLoading(bool loading) {
        // Set before the reload, which makes the empty state ask emptyStateShouldDisplay() again.
        isDataLoaded = !loading;
        kit::EmptyState::of(tableView)->reload();
    }
};

BVDetailBreedFilterView::BVDetailBreedFilterView(std::shared_ptr<BVDetailBreedFilterViewModel> viewModel, QWidget* parent)
    : BVRecordFilterState(QStringLiteral("Breed"), scaledToWidth(kBreedFilter.collapsedHeight), parent), d(std::make_unique<Private>()) {
    d->panel = this;
    d->viewModel = std::move(viewModel);
    d->searchView = new BVDetailBreedSearchView;
    d->tableView = new kit::TableView;
    d->tableView->setBackgroundColor(Qt::transparent);
    d->tableView->setSeparatorsVisible(false);
    d->tableView->setKeyboardDismissMode(kit::KeyboardDismissMode::OnDrag);
    d->tableView->registerCell(kBreedCellId, [] { return new BVDetailBreedFilterCell(kBreedCellId); });
    d->tableView->setDataSource(d.get());
    d->tableView->setTableDelegate(d.get());
    // Nothing is typed yet, so the panel starts as the field alone.
    d->tableView->setHidden(true);
    // A pull searches the text again from its first page; the footer loads the next pages.
    d->header = new BVRefreshHeader;
    d->header->attach(d->tableView);
    d->footer = new BVRefreshFooter;
    d->footer->attach(d->tableView);
    kit::EmptyState::of(d->tableView)->setSource(d.get());
    kit::EmptyState::of(d->tableView)->setDelegate(d.get());
    contentView()->addSubview(d->searchView);
    contentView()->addSubview(d->tableView);

    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVDetailBreedFilterView> weak(this);
    // The content grows to the list, or shrinks to the field, in a 0.3 s slide.
    subscribeFor(this, d->searchView->searchText.asObservable(), [](BVDetailBreedFilterView& view, const QString& text) {
        view.d->tableView->setHidden(text.isEmpty());
        view.setContentHeight(scaledToWidth(text.isEmpty() ? kBreedFilter.collapsedHeight : kBreedFilter.expandedHeight));
        // The animation's block may run when the panel is already gone, so it holds a weak pointer
        // and not the reference.
        QPointer<BVDetailBreedFilterView> weak(&view);
        kit::animate(0.3, [weak] {
            if (weak) weak->layoutIfNeeded();
        });
    });
    // The row count is read through the weak pointer and comes to 0 once the panel is gone.
    BVRefreshBinding{[weak] { return weak ? int(weak->d->rows.size()) : 0; }, {}}.bind(*d->viewModel, d->header, d->footer, bag);
    const auto out = d->viewModel->transform({d->searchView->searchText.asObservable(), d->reloadTrigger.asObservable(), d->itemSelected.asObservable()});
    subscribeFor(this, out.list, [](BVDetailBreedFilterView& view, const QList<BVProductModel>& rows) {
        // Stored before reloadData(), since numberOfRows() and cellForRow() read d->rows. The
        // empty state is reloaded too, as an empty list may now call for it.
        view.d->rows = rows;
        view.d->tableView->reloadData();
        kit::EmptyState::of(view.d->tableView)->reload();
    });
    // The first value is skipped, so what the stream gives at the start does not overwrite the
    // field.
    subscribeFor(this, out.selectProduct.skip(1), [](BVDetailBreedFilterView& view, const QString& code) {
        view.d->searchView->textField()->setText(code);
    });
    subscribeFor(this, out.confirmQuery, [](BVDetailBreedFilterView& view, const std::pair<QString, QString>& chosen) {
        // Recorded before the callbacks, since the view may no longer exist after productConfig.
        // The pair's first part goes to productConfig, its second to hideSelf.
        view.d->nowFeature = chosen.second;
        // The product's callback may take the view away.
        const QPointer<BVDetailBreedFilterView> alive(&view);
        if (view.productConfig) view.productConfig(chosen.first);
        if (alive && alive->hideSelf) alive->hideSelf(chosen.second);
    });
    subscribeFor(this, d->viewModel->hudLoading.asObservable(), [](BVDetailBreedFilterView& view, bool loading) { view.d->setLoading(loading); });
    // The claim's handle lies in the panel's bag, so a search still running when the panel goes
    // does not leave the screen blocked.
    BVProgressHUD::loadingBinder(d->viewModel->hudLoading.asObservable()).disposed(bag);
}

BVDetailBreedFilterView::~BVDetailBreedFilterView() {
    // The table is a child widget and outlives d: d is destroyed with this class's members, the
    // child widgets only later by the base class. Without these calls the table and its empty
    // state would keep pointers to a destroyed Private.
    kit::EmptyState::of(d->tableView)->setSource(nullptr);
    kit::EmptyState::of(d->tableView)->setDelegate(nullptr);
    d->tableView->setDataSource(nullptr);
    d->tableView->setTableDelegate(nullptr);
}

BVDetailBreedFilterViewModel& BVDetailBreedFilterView::viewModel() { return *d->viewModel; }
BVDetailBreedSearchView* BVDetailBreedFilterView::searchView() const { return d->searchView; }
kit::TableView* BVDetailBreedFilterView::tableView() const { return d->tableView; }
const QList<BVProductModel>& BVDetailBreedFilterView::rows() const { return d->rows; }
BVRefreshHeader* BVDetailBreedFilterView::refreshHeader() const { return d->header; }
BVRefreshFooter* BVDetailBreedFilterView::refreshFooter() const { return d->footer; }

void BVDetailBreedFilterView::selectRow(int index) {
    // The list may have been replaced by a shorter one since the row was drawn; such an index is
    // ignored.
    if (index < 0 || index >= d->rows.size()) return;
    const BVProductModel chosen = d->rows.at(index);  // the rows change while it is chosen
    d->itemSelected.onNext(chosen);
}

// Focus follows the panel: the field takes it when the panel is about to show and gives it up in
// hideBegan().
void BVDetailBreedFilterView::willShow() { d->searchView->textField()->becomeFirstResponder(); }

void BVDetailBreedFilterView::hideBegan() { d->searchView->textField()->resignFirstResponder(); }

// An emptied field lifts the restriction; any text keeps the one in force.
void BVDetailBreedFilterView::backdropTapped() {
    if (d->searchView->textField()->text().isEmpty()) {
        // Cleared so that a later tap on the backdrop does not hand back the restriction just
        // lifted.
        d->nowFeature.clear();
        if (productConfig) productConfig(QString());
        if (hideSelf) hideSelf(QString());
        return;
    }
    // Text that was typed but not confirmed is not applied: the callback gets the last confirmed
    // code, or an empty one if nothing was confirmed.
    if (hideSelf) hideSelf(d->nowFeature);
}

void BVDetailBreedFilterView::layoutSubviews() {
    // The base class goes first, since contentView's bounds are read next.
    BVRecordFilterState::layoutSubviews();
    const double width = contentView()->bounds().width();
    d->searchView->setFrame({0, 0, width, kBreedFieldHeight});
    // At scale 1 the list gets 380 - 52 = 328 when open and 0 when closed. The field's height is
    // unscaled while the content height is scaled, so on a narrow screen the difference could fall
    // below zero without the max.
    d->tableView->setFrame({0, kBreedFieldHeight, width, std::max(0.0, contentHeight() - kBreedFieldHeight)});
}

#include "moc_BVDetailBreedFilterView.cpp"
