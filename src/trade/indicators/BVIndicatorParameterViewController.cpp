/*
 * Edits one indicator's rows through m_editor's working copy and hands them to the store in
 * save(). Cells report taps and typing through the callbacks installed in cellForRow, keyed by the
 * row's index in m_editor.rows(), so sections, indices and tags must all agree on that order.
 * Leaving runs through shouldLeave(), installed as the pop interceptor, which lets the screen go
 * only without changes and otherwise shows the confirm sheet. Saving, resetting and leaving each
 * end editing first, because a field may still hold text it has not reported.
 */
#include "trade/indicators/BVIndicatorParameterViewController.h"

#include "chart/settings/BVChartIndicatorManage.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/indicators/BVIndicatorRowCells.h"
#include "trade/indicators/BVIndicatorSettingsViews.h"
#include "trade/indicators/BVIndicationConfirmViewController.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Lengths at the design width. They go through scaledToWidth where used, so a new screen width
// takes effect only when they are applied again, as viewDidLayoutSubviews does.
struct IndicatorParameterStyle {
    double resetTrailing = 14;       // the reset button from the bar's trailing edge
    double resetFontSize = Design::bodyFont;
    double saveBottom = 10;          // the save button above the safe area
    double saveInset = 22;           // from each side
    double saveHeight = 44;
    double saveFontSize = Design::bodyFont;
    double listBottomGap = 16;       // the list above the save button
    double headerHeight = 42;        // the period header, and the lines panel's header
    double footerHeight = 44;
    double lineRowHeight = 61;       // a row of a lines screen
    double rowHeight = 62;
};
constexpr IndicatorParameterStyle kParameters{};

// Unscaled: the save button's corners, the MA reset button's extra touch area, the headers' font
// size and leading inset, and the near-zero height of a section edge that has none.
constexpr double kParameterSaveRadius = 12;
constexpr kit::Insets kParameterResetTouch{5, 10, 5, 10};
constexpr double kParameterHeaderFontSize = 14;
constexpr double kParameterHeaderLeading = 17;
constexpr double kParameterNoEdge = 0.01;

// The table style, section count, row split and edge heights all depend on this one test, which
// keeps them in agreement. A two-panel screen shows number rows in section 0 and the remaining
// rows in section 1.
bool parameterScreenHasTwoPanels(BVIndicator indicator) {
    return BVIndicatorTable::info(indicator).setKind == BVIndicatorSetKind::twoPanel;
}

// The EMA rows offer the decimal pad on a phone and the numbers-and-punctuation keyboard on a
// tablet (they still take digits only); every other row the number pad.
kit::KeyboardType parameterKeyboard(BVIndicator indicator) {
    if (indicator != BVIndicator::EMA) return kit::KeyboardType::NumberPad;
    return isIPad() ? kit::KeyboardType::NumbersAndPunctuation : kit::KeyboardType::DecimalPad;
}

// The count doubles as the index of the first row of section 1, which holds only while the editor
// lists its number rows first: two number rows followed by three switches give 2, the index of the
// first switch.
int numberRowCount(const QList<BVIndicatorRow>& rows) {
    int n = 0;
    for (const BVIndicatorRow& r : rows)
        if (r.kind == BVIndicatorRow::Kind::number) ++n;
    return n;
}

} // namespace

BVIndicatorParameterViewController::BVIndicatorParameterViewController(BVIndicator indicator, QObject* parent)
    : BVIndicatorParameterViewController(indicator, BVChartIndicatorManage::shared(), parent) {}

BVIndicatorParameterViewController::BVIndicatorParameterViewController(BVIndicator indicator, BVChartIndicatorManage& store, QObject* parent)
    : BaseViewController(parent), m_editor(indicator, store) {}

// The table belongs to the view, which the base class still holds when this body runs, so the
// table must forget its data source and delegate before this part of the object goes.
// m_showTableView is null if the view was never loaded, and detachTable accepts that.
BVIndicatorParameterViewController::~BVIndicatorParameterViewController() { detachTable(m_showTableView); }

// The save button is made before the table because the table's bottom is pinned to the button's
// top.
void BVIndicatorParameterViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    const BVIndicatorInfo& info = m_editor.info();
    setTitle(QString::fromLatin1(info.title));

    m_rightButton = new kit::Button(sys::localized(QStringLiteral("默认设置")));
    m_rightButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_rightButton->addAction(kit::ControlEvent::TouchUpInside, [this] { rightButtonAction(); });
    // The MA screen's button takes touches a little around it.
    if (m_editor.indicator() == BVIndicator::MA) setHitAreaInsets(m_rightButton, kParameterResetTouch);
    xNavBar()->contentView()->addSubview(m_rightButton);
    m_rightButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kParameters.resetTrailing));
        make.centerY().equalToSuperview();
    });

    m_saveButton = new kit::Button(sys::localized(QStringLiteral("保存")));
    m_saveButton->setTitleColor(GlobalPicker::textOnAccent());
    m_saveButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_saveButton->setCornerRadius(kParameterSaveRadius);
    m_saveButton->setClipsToBounds(true);
    m_saveButton->addAction(kit::ControlEvent::TouchUpInside, [this] { saveButtonAction(); });
    view()->addSubview(m_saveButton);
    m_saveButton->makeConstraints([](kit::ConstraintMaker& make) {
        // With a bottom inset of 34 and a scaled gap of 10, the button ends 44 above the view's
        // bottom edge.
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(kParameters.saveBottom)));
        make.leading().trailing().equalToSuperview().inset(scaledToWidth(kParameters.saveInset));
        make.height().equalTo(scaledToWidth(kParameters.saveHeight));
    });

    const bool twoPanels = parameterScreenHasTwoPanels(m_editor.indicator());
    m_showTableView = new kit::TableView(twoPanels ? kit::TableStyle::Grouped : kit::TableStyle::Plain);
    m_showTableView->setSeparatorsVisible(false);
    kit::themeBackgroundColor(m_showTableView, GlobalPicker::themeBackgroundPage());
    // One identifier for each row kind. cellForRow casts whatever it dequeues to
    // BVIndicatorRowCell without a check, so a class registered here must derive from it.
    m_showTableView->registerCell(QStringLiteral("Cell"), [] { return new BVMATableViewCell(QStringLiteral("Cell")); });
    m_showTableView->registerCell(QStringLiteral("Cell1"), [] { return new BVBOLLTableViewCell(QStringLiteral("Cell1")); });
    m_showTableView->registerCell(QStringLiteral("Cell2"), [] { return new BVBOLLColorTableViewCell(QStringLiteral("Cell2")); });
    m_showTableView->setDataSource(this);
    m_showTableView->setTableDelegate(this);
    view()->addSubview(m_showTableView);
    m_showTableView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().trailing().equalToSuperview();
        make.bottom().equalTo(m_saveButton->anchors().top()).offset(-scaledToWidth(kParameters.listBottomGap));
    });
    // Lines screens carry the period in every row, so one header above the whole table is enough.
    // Two-panel screens title their second section through viewForHeader instead.
    if (info.setKind == BVIndicatorSetKind::lines) {
        m_headerView = new BVIndicatorHeaderView(QStringLiteral("周期"), kParameterHeaderFontSize, kParameterHeaderLeading);
        m_headerView->setFrame(QRectF(0, 0, screenWidth(), scaledToWidth(kParameters.headerHeight)));
        m_showTableView->setTableHeaderView(m_headerView);
    }
    // Made for every indicator, which is why viewDidLayoutSubviews tests m_headerView for null but
    // not m_footerView. The screen width is a first value, corrected there once the view's own
    // width is known.
    m_footerView = new BVIndicatorDescriptionFooter(QString::fromUtf8(info.glossaryTitle), BVIndicatorTable::glossaryText(info));
    m_footerView->setFrame(QRectF(0, 0, screenWidth(), scaledToWidth(kParameters.footerHeight)));
    m_showTableView->setTableFooterView(m_footerView);

    // The interceptor can outlive the screen. With the screen gone it answers true, so that it
    // holds up no navigation.
    QPointer<BVIndicatorParameterViewController> weak(this);
    setPopInterceptor([weak] { return !weak || weak->shouldLeave(); });
}

// A new width (rotation, split view) rescales the buttons, their places and the table's, the
// header and footer and the rows.
void BVIndicatorParameterViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // A layout pass that comes before viewDidLoad has made the controls has nothing to scale.
    if (!m_saveButton) return;
    m_rightButton->titleLabel()->setFont(appFont(scaledToWidth(kParameters.resetFontSize)));
    m_saveButton->titleLabel()->setFont(appFont(scaledToWidth(kParameters.saveFontSize), kit::FontWeight::Medium));
    const double width = view()->bounds().width();
    // m_scaledForWidth starts at 0, so the first pass with a real width always enters. Later
    // passes at the same width skip the constraint work.
    if (width != m_scaledForWidth) {
        m_scaledForWidth = width;
        m_rightButton->updateConstraints([](kit::ConstraintMaker& make) { make.trailing().equalToSuperview().offset(-scaledToWidth(kParameters.resetTrailing)); });
        m_saveButton->updateConstraints([](kit::ConstraintMaker& make) {
            make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(kParameters.saveBottom)));
            make.leading().trailing().equalToSuperview().inset(scaledToWidth(kParameters.saveInset));
            make.height().equalTo(scaledToWidth(kParameters.saveHeight));
        });
        m_showTableView->updateConstraints([this](kit::ConstraintMaker& make) {
            make.top().equalToSuperview().offset(navigationBarTotalHeight());
            make.bottom().equalTo(m_saveButton->anchors().top()).offset(-scaledToWidth(kParameters.listBottomGap));
        });
        // The batch changes no rows. It makes the table ask for its row heights again, since
        // heightForRow depends on the width.
        m_showTableView->performBatchUpdates([] {});
    }
    // The header is placed by frame, not by constraints, so it is resized by hand and handed to
    // the table again to take up the new height. The width test keeps a repeated pass from doing
    // this twice.
    if (m_headerView && m_headerView->frame().width() != width) {
        m_headerView->setFrame(QRectF(0, 0, width, scaledToWidth(kParameters.headerHeight)));
        m_showTableView->setTableHeaderView(m_headerView);
    }
    if (m_footerView->frame().width() != width) {
        m_footerView->setFrame(QRectF(0, 0, width, scaledToWidth(kParameters.footerHeight)));
        m_showTableView->setTableFooterView(m_footerView);
    }
}

// Turns a section into an offset in m_editor.rows(). With three number rows, row 2 of section 1 is
// 3 + 2, index 5.
int BVIndicatorParameterViewController::sectionStart(int section) const {
    return section == 0 ? 0 : numberRowCount(m_editor.rows());
}

int BVIndicatorParameterViewController::numberOfSections(kit::TableView*) {
    return parameterScreenHasTwoPanels(m_editor.indicator()) ? 2 : 1;
}

// On two-panel screens section 1 gets whatever section 0 leaves, so the two counts add up to the
// number of rows and each row appears once.
int BVIndicatorParameterViewController::numberOfRows(kit::TableView*, int section) {
    if (!parameterScreenHasTwoPanels(m_editor.indicator())) return int(m_editor.rows().size());
    const int numbers = numberRowCount(m_editor.rows());
    return section == 0 ? numbers : int(m_editor.rows().size()) - numbers;
}

kit::TableViewCell* BVIndicatorParameterViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    const int index = sectionStart(path.section) + path.row;
    const BVIndicatorRow& row = m_editor.rows()[index];
    // A line row, with both switch and field, keeps the default "Cell"; the other two kinds
    // replace it.
    QString id = QStringLiteral("Cell");
    if (row.kind == BVIndicatorRow::Kind::number) id = QStringLiteral("Cell1");
    else if (row.kind == BVIndicatorRow::Kind::lineSwitch) id = QStringLiteral("Cell2");
    auto* cell = static_cast<BVIndicatorRowCell*>(table->dequeueReusableCell(id, path));
    QPointer<BVIndicatorParameterViewController> weak(this);
    // The index comes from the cell's tag at the time of the change, not from this capture, so
    // configure() alone points a reused cell at its new row.
    cell->valueDidChange = [weak](int i, const QString& value) {
        if (weak) weak->m_editor.setValue(i, value);
    };
    cell->lineSwitchDidChange = [weak](int i, bool isOpen) {
        if (weak) weak->m_editor.setOpen(i, isOpen);
    };
    cell->configure(row, index);
    // configure() leaves the keyboard alone, so it is chosen here for this indicator. Switch-only
    // rows have no field and give null.
    if (kit::TextField* field = cell->valueTextField()) field->setKeyboardType(parameterKeyboard(m_editor.indicator()));
    return cell;
}

std::optional<double> BVIndicatorParameterViewController::heightForRow(kit::TableView*, kit::IndexPath) {
    return scaledToWidth(m_editor.info().setKind == BVIndicatorSetKind::lines ? kParameters.lineRowHeight : kParameters.rowHeight);
}

// One-section screens have no section header. On two-panel screens only section 1 has a title to
// make room for.
std::optional<double> BVIndicatorParameterViewController::heightForHeader(kit::TableView*, int section) {
    if (!parameterScreenHasTwoPanels(m_editor.indicator())) return 0;
    return section == 1 ? scaledToWidth(kParameters.headerHeight) : kParameterNoEdge;
}

std::optional<double> BVIndicatorParameterViewController::heightForFooter(kit::TableView*, int) {
    return parameterScreenHasTwoPanels(m_editor.indicator()) ? kParameterNoEdge : 0;
}

kit::View* BVIndicatorParameterViewController::viewForHeader(kit::TableView*, int section) {
    if (section != 1) return nullptr;
    return new BVIndicatorHeaderView(QStringLiteral("指标线"), kParameterHeaderFontSize, kParameterHeaderLeading);
}

void BVIndicatorParameterViewController::didEndDisplayingCell(kit::TableView*, kit::TableViewCell* cell, kit::IndexPath) {
    auto* row = dynamic_cast<BVIndicatorRowCell*>(cell);
    kit::TextField* field = row ? row->valueTextField() : nullptr;
    // Resigning runs the cell's didEndEditing, which reports under the tag it still carries, so
    // the text reaches the right row before the cell is used for another.
    if (field && field->isFirstResponder()) field->resignFirstResponder();
}

// Taking the focus from a field ends its editing, and the cell then reports its final text to
// m_editor. Without a loaded view there is no field to end.
void BVIndicatorParameterViewController::endEditing() {
    if (!isViewLoaded()) return;
    if (QWidget* focused = view()->focusWidget()) focused->clearFocus();
}

void BVIndicatorParameterViewController::saveButtonAction() { save(); }

// The order matters: the pending text reaches m_editor, the editor writes the store, and only then
// is the save announced, so that listeners find the new values there.
void BVIndicatorParameterViewController::save() {
    endEditing();
    m_editor.save();
    BVIndicatorSaving::announceSaved();
    pop();
}

void BVIndicatorParameterViewController::rightButtonAction() {
    // Ended before the restore, or the field's late report would overwrite a restored default with
    // the old text.
    endEditing();
    m_editor.restoreDefaults();
    if (m_showTableView) m_showTableView->reloadData();
}

void BVIndicatorParameterViewController::pop() {
    if (kit::NavigationController* nav = navigationController()) nav->popViewController(true);
}

bool BVIndicatorParameterViewController::shouldLeave() {
    // Without this, a field with digits just deleted would not have reported yet, and hasChanges()
    // could miss the edit.
    endEditing();
    if (!m_editor.hasChanges()) return true;
    // A sheet still on screen answers for itself; one closed without a choice asks anew.
    if (m_sheet && presentedViewController() == m_sheet) return false;
    auto* sheet = new BVIndicationConfirmViewController;
    QPointer<BVIndicatorParameterViewController> weak(this);
    // Declining to save pops without calling m_editor.save(), so the edits go away with the
    // screen. The guarded pointer covers a sheet that answers after the screen is gone.
    sheet->completion = [weak](bool saveEdits) {
        if (!weak) return;
        if (saveEdits) weak->save();
        else weak->pop();
    };
    // Remembered so that another attempt to leave finds the sheet still presented and does not
    // stack a second one.
    m_sheet = sheet;
    presentPanModal(this, sheet);
    return false;
}

BVIndicationConfirmViewController* BVIndicatorParameterViewController::confirmSheet() const { return m_sheet; }

#include "moc_BVIndicatorParameterViewController.cpp"
