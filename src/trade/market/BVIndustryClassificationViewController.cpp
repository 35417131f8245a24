/*
 * Shows a region's industries in a sheet behind a prepended row for all of them, and stores and
 * reports the row picked. Rows serves the table as data source and delegate, reading the
 * controller's list directly and sending taps to pickRow. industrys, typeId and countryId must be
 * set before the view loads, since viewDidLoad builds the storage key from them and adds the extra
 * row. From then on the list, the stored number and m_categorySelectIndex all count "all
 * industries" as row 0.
 */
#include "trade/market/BVIndustryClassificationViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"
#include "trade/palette/TradePalette.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <algorithm>

namespace {

// Lengths and font sizes are scaled to the screen width where used, except the last one, which
// goes by the height.
struct IndustrySheetStyle {
    // The sheet
    double titleTop = 20;
    double titleFontSize = Design::subtitleFont;
    double listTop = 58;
    double rowHeight = 40;
    // A row
    double rowInset = 16;           // the title, the check mark and the line from each side
    double rowFontSize = Design::bodyFont;
    double titleCheckGap = 20;      // the longest title stops this short of the row's end
    double checkSize = 14;
    // Scaled to the screen height
    double shortSheetHeight = 100;  // the sheet of a region without industries
};
constexpr IndustrySheetStyle kIndustrySheet{};

} // namespace

// Creates the three children once; configure fills them for each row and layoutSubviews gives them
// their frames.
BVTradeScreenCell::BVTradeScreenCell(const QString& reuseIdentifier, QWidget* parent) : kit::TableViewCell(reuseIdentifier, parent) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    setBackgroundColor(Qt::transparent);
    m_titleLabel = new kit::Label;
    m_stateImageView = new kit::ImageView;
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeHairline());
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_stateImageView, m_lineView}) contentView()->addSubview(v);
}

// Sets the text, colour, image and line for both outcomes of each flag, because a reused cell
// still carries the look of its previous row.
void BVTradeScreenCell::configure(const QString& title, bool check, bool last) {
    m_titleLabel->setText(title);
    m_check = check;
    kit::themeTextColor(m_titleLabel, check ? kit::ColorPicker({GlobalPicker::industryChosenTitle()}) : GlobalPicker::themeTextSecondary());
    m_stateImageView->setImage(check ? kit::Image::named(QStringLiteral("mg_sel")) : kit::Image());
    m_lineView->setHidden(last);
}

void BVTradeScreenCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const QRectF b = contentView()->bounds();
    const double left = scaledToWidth(kIndustrySheet.rowInset), width = b.width() - 2 * scaledToWidth(kIndustrySheet.rowInset);
    // The font is set before the title is measured, as the intrinsic size depends on it, and on
    // each layout so that it follows a changed screen width.
    m_titleLabel->setFont(appFont(scaledToWidth(kIndustrySheet.rowFontSize), kit::FontWeight::Medium));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    const kit::LeadingPlacer place{b.width(), isRightToLeft()};
    // At scale 1 and a width of 375 the row's content is 343 wide, so the title gets at most 323
    // and ends at 339. The check mark starts at 375 - 16 - 14 = 345, which leaves 6 between them.
    const double titleWidth = std::min(title.width(), width - scaledToWidth(kIndustrySheet.titleCheckGap));
    place(m_titleLabel, left, (b.height() - title.height()) / 2, titleWidth, title.height());
    const double check = scaledToWidth(kIndustrySheet.checkSize);
    place.trailing(m_stateImageView, left, (b.height() - check) / 2, check, check);
    const double pixel = 1.0 / devicePixelRatioF();
    // One device pixel high, for example a third of a unit at a ratio of 3. The insets are equal
    // on both sides, so the frame needs no turning for right to left.
    m_lineView->setFrame({left, b.height() - pixel, width, pixel});
}

// Holds a plain pointer to the controller, which owns this object and so outlives it.
struct BVIndustryClassificationViewController::Rows : kit::TableViewDataSource, kit::TableViewDelegate {
    BVIndustryClassificationViewController* sheet = nullptr;
    int numberOfRows(kit::TableView*, int) override { return int(sheet->industrys.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        // The cast relies on viewDidLoad registering this identifier with a factory that makes
        // BVTradeScreenCell; the two strings must stay the same.
        auto* cell = static_cast<BVTradeScreenCell*>(table->dequeueReusableCell(QStringLiteral("BVTradeScreenCell"), path));
        cell->configure(sheet->industrys.at(path.row).name, path.row == sheet->m_categorySelectIndex,
                        path.row == sheet->industrys.size() - 1);
        return cell;
    }
    void didSelectRow(kit::TableView*, kit::IndexPath path) override { sheet->pickRow(path.row); }
};

BVIndustryClassificationViewController::BVIndustryClassificationViewController(QObject* parent)
    : kit::ViewController(parent), m_rows(std::make_unique<Rows>()) {
    m_rows->sheet = this;
}

// m_rows is destroyed before the base class, at a time when the table may still exist, so the
// table is cut off from it first. The QPointer is null if the view never loaded or the table is
// already gone.
BVIndustryClassificationViewController::~BVIndustryClassificationViewController() {
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setTableDelegate(nullptr);
    }
}

// Each pair of category and region keeps its own choice: "3" and "7" give "MarketCategory3-7".
// Changing the format would orphan the choices already stored.
QString BVIndustryClassificationViewController::industryKey(const QString& typeId, const QString& countryId) {
    return QStringLiteral("MarketCategory") + typeId + QLatin1Char('-') + countryId;
}

// A region without industries gets a short sheet holding only "all industries".
BVPanModalFormHeight BVIndustryClassificationViewController::longForm() const {
    // Before loading, the row for all industries is not in the list yet and is added to the count,
    // so the height is the same before and after. No industries count as 1 row and give the short
    // sheet; a single industry counts as 2 and gives half the screen.
    const qsizetype rows = isViewLoaded() ? industrys.size() : industrys.size() + 1;
    return BVPanModalFormHeight::content(rows < 2 ? scaledToHeight(kIndustrySheet.shortSheetHeight) : screenHeight() / 2);
}

kit::TableView* BVIndustryClassificationViewController::tableView() const { return m_tableView.data(); }

kit::ScrollView* BVIndustryClassificationViewController::trackedScrollView() const { return m_tableView.data(); }

void BVIndustryClassificationViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundBase());
    // The stored number already counts the row prepended below, because pickRow saves positions in
    // the full list. It must therefore not be shifted by one.
    m_categorySelectIndex = int(sys::UserDefaults::standard().integer(industryKey(typeId, countryId)));
    BVProductCategoryIndustryModel all;
    all.name = sys::localized(QStringLiteral("全部行业"));
    // Its id is left at the default, and that is what categoryHandler receives when this row is
    // picked.
    industrys.prepend(all);
    // A stored row beyond a shortened list stands for all industries.
    if (m_categorySelectIndex < 0 || m_categorySelectIndex >= industrys.size()) m_categorySelectIndex = 0;

    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("行业分类")));
    m_titleLabel->setFont(appFont(scaledToWidth(kIndustrySheet.titleFontSize), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_tableView = new kit::TableView;
    m_tableView->setBackgroundColor(Qt::transparent);
    m_tableView->setSeparatorsVisible(false);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setRowHeight(scaledToWidth(kIndustrySheet.rowHeight));
    m_tableView->registerCell(QStringLiteral("BVTradeScreenCell"), [] { return new BVTradeScreenCell(QStringLiteral("BVTradeScreenCell")); });
    m_tableView->setDataSource(m_rows.get());
    m_tableView->setTableDelegate(m_rows.get());
    view()->addSubview(m_titleLabel);
    view()->addSubview(m_tableView);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kIndustrySheet.titleTop));
        make.centerX().equalToSuperview();
    });
    m_tableView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kIndustrySheet.listTop));
        make.leading().trailing().bottom().equalToSuperview();
    });
}

// A new width (rotation) places the title and the list again at the new scale; after every
// layout the chosen row stands in the middle of the list, as far as the list allows.
void BVIndustryClassificationViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    // The table is created only in viewDidLoad, and the scroll at the end needs at least one row.
    if (!m_tableView || industrys.isEmpty()) return;
    if (const double width = view()->bounds().width(); width != m_laidOutWidth) {
        // False on the first layout with a real width, where the sizes set in viewDidLoad still
        // stand. A later change, say from 375 to 812, sets the font, offsets and row height again.
        const bool resized = m_laidOutWidth != 0;
        m_laidOutWidth = width;
        if (resized) {
            m_titleLabel->setFont(appFont(scaledToWidth(kIndustrySheet.titleFontSize), kit::FontWeight::Medium));
            m_titleLabel->updateConstraints([](kit::ConstraintMaker& make) { make.top().equalToSuperview().offset(scaledToWidth(kIndustrySheet.titleTop)); });
            m_tableView->updateConstraints([](kit::ConstraintMaker& make) { make.top().equalToSuperview().offset(scaledToWidth(kIndustrySheet.listTop)); });
            m_tableView->setRowHeight(scaledToWidth(kIndustrySheet.rowHeight));
            m_tableView->reloadData();
        }
    }
    // Comes after the resizing above, so that the middle is found with the new row height.
    // viewDidLoad has already brought the index into the list's range.
    m_tableView->scrollToRow({0, m_categorySelectIndex}, kit::ScrollPosition::Middle, false);
}

// Stores and reports a changed row before closing the sheet; picking the checked row only closes
// it. m_categorySelectIndex keeps its value, so the check mark does not move while the sheet
// leaves.
void BVIndustryClassificationViewController::pickRow(int row) {
    // A row outside the list is ignored and the sheet stays open.
    if (row < 0 || row >= industrys.size()) return;
    if (row != m_categorySelectIndex) {
        sys::UserDefaults::standard().set(row, industryKey(typeId, countryId));
        if (categoryHandler) categoryHandler(industrys.at(row).id);
    }
    dismiss(true);
}

#include "moc_BVIndustryClassificationViewController.cpp"
