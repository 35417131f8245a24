/*
 * Shows rebates and commission transfers as two paged lists over one table core, with a title card
 * above rows that join into a single rounded card. bindRows connects a view model to the table:
 * rows arrive as JSON, are kept in m_rows and become texts through the subclass's rowAt when a
 * cell is configured. The subclass also supplies a constant look for columns, fonts and heights,
 * and a route for a row. A tap on a row and a tap on its preview both end in openRow, which gives
 * the route to the app's navigator.
 */
#include "account/rebates/BVRebateListViewControllers.h"

#include "account/invite/BVCommissionTransferFlow.h"
#include "account/rebates/BVEarningsDetailViewController.h"
#include "account/rebates/BVRebateRecords.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/ContextMenu.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"

#include <QLocale>
#include <QPointer>
#include <QUrl>

namespace {
const QString kRebateCell = QStringLiteral("Cell");

// Design lengths of the two lists' rows and title cards.
struct RebateListStyle {
    double cardInset = 16;       // the cards from the list's sides
    double cardRadius = 14;
    double rowTextInset = 32;    // a row's texts and separator from the list's sides
    double timeFont = 10;
    double leadingFont = Design::captionFont;
    double arrowSide = 10;
    double arrowGap = 6;         // between the time and the arrow
    double headerHeight = 54;
    double headerGap = 8;        // under the title card
    double headerTextInset = 16; // the titles from the card's sides
    double headerFont = Design::bodyFont;
    double textGap = 4;          // the least room kept between a row's or the header's texts
};
constexpr RebateListStyle kRebateList;

// Unscaled: the blur of the title card's shadow in the light theme.
constexpr double kRebateHeaderShadowBlur = 30;

// The shortest decimal text of an amount read leniently (0 when it does not read), in dollars.
QString commissionDollars(const QString& amount) {
    // The shortest form keeps binary noise out of the text: "12.50" is read as 12.5 and goes to
    // formattedDecimal as "12.5", and an unreadable amount goes in as "0".
    return QStringLiteral("$") + formattedDecimal(QString::number(parsedDouble(amount).value_or(0), 'f', QLocale::FloatingPointShortest), 2);
}

// One row of a list: its part of the list's card, its texts on one line and a separator.
class RebateRowCell : public kit::TableViewCell {
public:
    explicit RebateRowCell(const QString& identifier) : kit::TableViewCell(identifier) {
        setSelectionStyle(kit::CellSelectionStyle::None);
        setBackgroundColor(Qt::transparent);
        kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundPage());
        m_card = new kit::View;
        kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
        m_leading = new kit::Label;
        kit::themeTextColor(m_leading, GlobalPicker::themeTextRebateName());
        m_amount = new kit::Label;
        m_time = new kit::Label;
        kit::themeTextColor(m_time, GlobalPicker::themeTextRecordTime());
        m_arrow = new kit::ImageView(kit::Image::named(QStringLiteral("activity_right")));
        m_arrow->setContentMode(kit::ContentMode::ScaleAspectFit);
        m_line = new kit::View;
        kit::themeBackgroundColor(m_line, GlobalPicker::themeFillSoft());
        contentView()->addSubview(m_card);
        // Added after the card, so the texts and the arrow are drawn on top of it.
        for (kit::View* v : std::initializer_list<kit::View*>{m_leading, m_amount, m_time, m_arrow}) contentView()->addSubview(v);
        // The separator belongs to the cell and not to its content view, so layoutSubviews places
        // it by the cell's own bounds.
        addSubview(m_line);
    }
    // Cells are reused, so every state a former row may have left (hidden labels, colour,
    // strike-out, separator, corners) is set again here, in both directions. The count is needed
    // to recognise the last row.
    void configure(const BVRebateTableCore::Row& row, const BVRebateTableCore::Look& look, int index, int count) {
        m_look = &look;
        m_leading->setText(row.leading);
        m_leading->setHidden(!look.amountInMiddle);
        m_amount->setText(row.amount);
        m_time->setText(row.time);
        m_arrow->setHidden(!look.arrow);
        m_voided = row.voided;
        // A voided amount follows the theme; any other takes the row's own colour, the same in
        // both themes.
        if (row.voided) kit::themeTextColor(m_amount, GlobalPicker::themeTextVoidedAmount());
        else kit::themeTextColor(m_amount, kit::ColorPicker{row.amountColor, row.amountColor});
        m_line->setHidden(index == count - 1);
        // The rows together make one card with rounded outer corners.
        unsigned corners = 0;
        // A list of one row passes both tests, so it gets all four corners rounded and no
        // separator; a row in the middle gets none and a radius of 0.
        if (index == 0) corners |= kit::TopLeftCorner | kit::TopRightCorner;
        if (index == count - 1) corners |= kit::BottomLeftCorner | kit::BottomRightCorner;
        m_card->setCornerRadius(corners ? scaledToWidth(kRebateList.cardRadius) : 0);
        m_card->setMaskedCorners(corners);
        // Fonts, the strike-out and the text widths are applied in layoutSubviews, so new texts
        // need a new layout pass.
        setNeedsLayout();
    }
    kit::Label* amountLabel() const { return m_amount; }
    // Hidden labels are left out, so a list without a leading column yields the amount and the
    // time only.
    QStringList texts() const {
        QStringList shown;
        for (kit::Label* label : {m_leading, m_amount, m_time})
            if (!label->isHidden()) shown << label->text();
        return shown;
    }
    void layoutSubviews() override {
        kit::TableViewCell::layoutSubviews();
        // Layout can run before the first configure, when there is no look to take sizes from.
        if (!m_look) return;
        const auto& s = kRebateList;
        const QRectF b = contentView()->bounds();
        // Positions below are counted from the leading side; the placer mirrors them in a
        // right-to-left language.
        const kit::LeadingPlacer place{b.width(), isRightToLeft()};
        place(m_card, scaledToWidth(s.cardInset), 0, std::max(0.0, b.width() - 2 * scaledToWidth(s.cardInset)), b.height());
        // Each font is set before its label is measured, because the intrinsic sizes read below
        // depend on it.
        m_leading->setFont(appFont(scaledToWidth(s.leadingFont)));
        QFont amountFont = appFont(scaledToWidth(m_look->amountFont), kit::FontWeight::Medium);
        amountFont.setStrikeOut(m_voided);
        m_amount->setFont(amountFont);
        m_time->setFont(appFont(scaledToWidth(s.timeFont)));
        const double inset = scaledToWidth(s.rowTextInset);
        const QSizeF amount = m_amount->intrinsicContentSize();
        const QSizeF time = m_time->intrinsicContentSize();
        // The time sits at the text inset, or further in when there is an arrow: with design
        // lengths at scale 1, 32 + 10 + 6 puts it 48 from the trailing side.
        double timeInset = inset;
        if (m_look->arrow) {
            const double arrow = scaledToWidth(s.arrowSide);
            place.trailing(m_arrow, inset, (b.height() - arrow) / 2, arrow, arrow);
            timeInset += arrow + scaledToWidth(s.arrowGap);
        }
        place.trailing(m_time, timeInset, (b.height() - time.height()) / 2, time.width(), time.height());
        if (m_look->amountInMiddle) {
            place(m_amount, (b.width() - amount.width()) / 2, (b.height() - amount.height()) / 2, amount.width(), amount.height());
            const QSizeF leading = m_leading->intrinsicContentSize();
            // The amount stays centred and the leading text gets what is left beside it. At scale
            // 1, in a list 375 wide with an amount 60 wide, that is 157.5 - 32 - 4 = 121.5; a
            // longer text is held to that width and a negative room becomes 0.
            const double room = std::max(0.0, (b.width() - amount.width()) / 2 - inset - scaledToWidth(s.textGap));
            place(m_leading, inset, (b.height() - leading.height()) / 2, std::min(leading.width(), room), leading.height());
        } else {
            // Here the amount starts the row and gives way to the time. At scale 1, 375 wide, with
            // no arrow and a time 100 wide, it may take 375 - 32 - 32 - 100 - 4 = 207.
            const double room = std::max(0.0, b.width() - inset - timeInset - time.width() - scaledToWidth(s.textGap));
            place(m_amount, inset, (b.height() - amount.height()) / 2, std::min(amount.width(), room), amount.height());
        }
        const double pixel = hairlineWidth();
        const QRectF cell = bounds();
        // The line is one hairline thick just above the cell's bottom edge, inset on both sides
        // like the texts.
        kit::LeadingPlacer{cell.width(), isRightToLeft()}(m_line, inset, cell.height() - 0.2 - pixel, std::max(0.0, cell.width() - 2 * inset), pixel);
    }

private:
    // Not owned, and null until the first configure; it points at the look the list returns, which
    // must outlive the cell.
    const BVRebateTableCore::Look* m_look = nullptr;
    bool m_voided = false;
    kit::View* m_card;
    kit::Label* m_leading;
    kit::Label* m_amount;
    kit::Label* m_time;
    kit::ImageView* m_arrow;
    kit::View* m_line;
};

// The card of column titles over a list's rows.
class RebateHeaderView : public kit::View {
public:
    explicit RebateHeaderView(const BVRebateTableCore::Look& look) : m_look(look) {
        setBackgroundColor(Qt::transparent);
        m_card = new kit::View;
        kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
        m_card->setCornerRadius(scaledToWidth(kRebateList.cardRadius));
        // Its look is fixed when it is made: a soft shadow in the light theme, clipped in the dark.
        if (kit::Theme::index() == 1) m_card->setShadow({GlobalPicker::listTitleCardShadow(), QPointF(0, 0), kRebateHeaderShadowBlur, 1});
        else m_card->setClipsToBounds(true);
        addSubview(m_card);
        // A column without a title still gets a label, empty and hidden, because layoutSubviews
        // reads the three labels by position.
        for (const char* title : {look.leadingTitle, look.middleTitle, look.trailingTitle}) {
            auto* label = new kit::Label(title ? sys::localized(QString::fromUtf8(title)) : QString());
            kit::themeTextColor(label, GlobalPicker::themeTextRebateColumnTitle());
            label->setHidden(!title);
            m_card->addSubview(label);
            m_titles.push_back(label);
        }
    }
    const std::vector<kit::Label*>& titles() const { return m_titles; }
    void layoutSubviews() override {
        const auto& s = kRebateList;
        const QRectF b = bounds();
        const double cardWidth = std::max(0.0, b.width() - 2 * scaledToWidth(s.cardInset));
        // The card starts at the top and leaves the gap below it, inside the header's own height:
        // 54 - 8 = 46 at scale 1.
        const double cardHeight = std::max(0.0, b.height() - scaledToWidth(s.headerGap));
        m_card->setCornerRadius(scaledToWidth(s.cardRadius));
        kit::LeadingPlacer{b.width(), isRightToLeft()}(m_card, scaledToWidth(s.cardInset), 0, cardWidth, cardHeight);
        // The titles are children of the card, so they are placed within its width and not the
        // header's.
        const kit::LeadingPlacer place{cardWidth, isRightToLeft()};
        for (kit::Label* label : m_titles) label->setFont(appFont(scaledToWidth(s.headerFont), kit::FontWeight::Medium));
        const QSizeF leading = m_titles[0]->intrinsicContentSize(), middle = m_titles[1]->intrinsicContentSize(),
                     trailing = m_titles[2]->intrinsicContentSize();
        // The leading title gives way to the middle one in a language whose words are long.
        const double leadingRoom = m_titles[1]->isHidden() ? cardWidth : std::max(0.0, (cardWidth - middle.width()) / 2 - scaledToWidth(s.headerTextInset) - scaledToWidth(s.textGap));
        // At scale 1, a card 343 wide with a middle title 60 wide leaves the leading title 141.5 -
        // 16 - 4 = 121.5. Without a middle title its limit is the card's whole width.
        place(m_titles[0], scaledToWidth(s.headerTextInset), (cardHeight - leading.height()) / 2, std::min(leading.width(), leadingRoom), leading.height());
        place(m_titles[1], (cardWidth - middle.width()) / 2, (cardHeight - middle.height()) / 2, middle.width(), middle.height());
        // This inset comes from the look and is measured from the card's edge, while a row's
        // insets are measured from the list's side.
        place.trailing(m_titles[2], scaledToWidth(m_look.titleTrailingInset), (cardHeight - trailing.height()) / 2, trailing.width(), trailing.height());
    }

private:
    const BVRebateTableCore::Look& m_look;
    kit::View* m_card;
    std::vector<kit::Label*> m_titles;
};

// Both looks are constants that live as long as the program, which is what lets cells and headers
// keep a pointer or a reference to them.
constexpr BVRebateTableCore::Look kEarningsLook{"推荐会员", "奖励明细", "时间", 16, 44, true, false, 12, true};
// The null middle title hides that column, and the row height of 0 makes heightForRow fall back to
// kCommissionRowHeight.
constexpr BVRebateTableCore::Look kCommissionLook{"划转金额", nullptr, "时间", 36, 0, false, true, 12};
constexpr double kCommissionRowHeight = 40;  // design length
} // namespace

BVRebateTableCore::BVRebateTableCore(QObject* parent) : BVBaseTableControllerCore(parent) {}
BVRebateTableCore::~BVRebateTableCore() = default;

void BVRebateTableCore::setupUI() {
    // The list is a page inside the earnings screen, which shows its own navigation bar.
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    setEmptyDataSetTitle(sys::localized(QStringLiteral("没有数据")));
    kit::TableView* table = tableView();
    table->setSeparatorsVisible(false);
    table->registerCell(kRebateCell, [] { return new RebateRowCell(kRebateCell); });
    table->setDataSource(this);
    table->setTableDelegate(this);
    view()->addSubview(table);
    table->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

// Call this once the view is up: it subscribes to the rows and the loading state, then asks for
// the first load itself.
void BVRebateTableCore::bindRows(BVRebatePagedViewModel& viewModel) {
    rx::PublishSubject<rx::Unit> getData;
    const auto output = viewModel.transform({reloadTrigger.asObservable(), getData.asObservable(), m_historyList.asObservable()});
    subscribeFor(this, output.list, [](BVRebateTableCore& screen, const QList<sys::JSON>& rows) {
        // The rows are replaced before the reload, since cellForRow reads m_rows while the table
        // rebuilds.
        screen.m_rows = rows;
        screen.tableView()->reloadData();
    });
    // The look chooses which of the view model's two loading streams drives the cover over the
    // view.
    const rx::Observable<bool> cover = look().coversFirstLoadOnly ? viewModel.hudLoading.asObservable() : viewModel.loading.asObservable();
    subscribeFor(this, cover, [](BVRebateTableCore& screen, bool loading) {
        BVLoading::loadingBinder(screen.view(), loading);
    });
    // This must stay after the subscriptions: a publish subject does not replay, so a request sent
    // before transform has subscribed would be lost.
    getData.onNext(rx::Unit());
}

kit::TableViewCell* BVRebateTableCore::cellForRow(kit::TableView* table, kit::IndexPath path) {
    // The cast holds because RebateRowCell is the one type registered under this identifier.
    auto* cell = static_cast<RebateRowCell*>(table->dequeueReusableCell(kRebateCell, path));
    // A path outside the rows returns the cell unconfigured instead of reading past the list.
    if (path.row >= 0 && path.row < m_rows.size()) cell->configure(rowAt(m_rows.at(path.row)), look(), path.row, int(m_rows.size()));
    return cell;
}

kit::Label* BVRebateTableCore::shownAmount(int row) {
    auto* cell = static_cast<RebateRowCell*>(tableView()->cellForRow({0, row}));
    // The table may have no cell for the row, in which case the answer is null; shownTexts gives
    // an empty list likewise.
    return cell ? cell->amountLabel() : nullptr;
}

QStringList BVRebateTableCore::shownTexts(int row) {
    auto* cell = static_cast<RebateRowCell*>(tableView()->cellForRow({0, row}));
    return cell ? cell->texts() : QStringList();
}

std::optional<double> BVRebateTableCore::heightForHeader(kit::TableView*, int) { return scaledToWidth(kRebateList.headerHeight); }

std::optional<double> BVRebateTableCore::heightForRow(kit::TableView*, kit::IndexPath) {
    // A look's own row height is used unscaled, while the fallback of 40 is scaled to the screen's
    // width.
    return look().rowHeight > 0 ? look().rowHeight : scaledToWidth(kCommissionRowHeight);
}

kit::View* BVRebateTableCore::viewForHeader(kit::TableView*, int) {
    // Each call builds a new header, so the theme check in its constructor runs again whenever the
    // table asks for one.
    auto* header = new RebateHeaderView(look());
    header->setFrame({0, 0, screenWidth(), scaledToWidth(kRebateList.headerHeight)});
    return header;
}

void BVRebateTableCore::didSelectRow(kit::TableView*, kit::IndexPath path) { openRow(path.row); }

// The common end of a row tap and a preview tap. The index is checked against the current rows,
// which may have become fewer since a preview was opened, and an empty route opens nothing.
void BVRebateTableCore::openRow(int row) {
    if (row < 0 || row >= m_rows.size()) return;
    const QString route = routeAt(m_rows.at(row));
    if (!route.isEmpty()) appNavigator().open(route, navigationController());
}

BVEarningsViewController::BVEarningsViewController(QObject* parent) : BVPagedListScreen<BVRebateTableCore, BVEarningsViewModel>(parent) {}

void BVEarningsViewController::viewDidLoad() {
    BVPagedListScreen<BVRebateTableCore, BVEarningsViewModel>::viewDidLoad();
    // Binding comes last because it requests the first load at once.
    bindRows(viewModel());
}

BVRebateTableCore::Row BVEarningsViewController::rowAt(const sys::JSON& json) const {
    const BVEarningsModel model(json);
    // Status "3" marks a voided rebate: its amount is struck through in the voided colour, and the
    // orange given here goes unused.
    return {model.fromuid, formattedDecimal(model.price, 2), timestampDateTimeText(model.createtime), model.status == QLatin1String("3"),
            GlobalPicker::highlightOrange()};
}

QString BVEarningsViewController::routeAt(const sys::JSON& json) const {
    // The id is percent-encoded so that a character with a meaning in a query cannot cut it short:
    // "a&b" travels as "a%26b".
    return QStringLiteral("bv://account/earnings/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(BVEarningsModel(json).id));
}

const BVRebateTableCore::Look& BVEarningsViewController::look() const { return kEarningsLook; }

// A long press previews the friend's trade; a tap on the preview opens it as a tap on the row would.
std::optional<kit::ContextMenuConfiguration> BVEarningsViewController::contextMenu(kit::TableView*, kit::IndexPath path) {
    // No menu for a path that no longer matches a row.
    if (path.row < 0 || path.row >= rows().size()) return std::nullopt;
    kit::ContextMenuConfiguration menu;
    // willPerformPreviewAction gets only the configuration, so the row's path travels in the
    // identifier.
    menu.identifier = QVariant::fromValue(path);
    // The id is copied into the callback, so building the preview later does not depend on the
    // rows staying as they are.
    const QString id = BVEarningsModel(rows().at(path.row)).id;
    menu.previewController = [id]() -> kit::ViewController* {
        auto* detail = new BVEarningsDetailViewController;
        detail->id = id;
        return detail;
    };
    return menu;
}

void BVEarningsViewController::willPerformPreviewAction(kit::TableView*, const kit::ContextMenuConfiguration& menu) {
    // An identifier that holds no index path is ignored; otherwise the row opens through openRow,
    // with its bounds check.
    if (menu.identifier.canConvert<kit::IndexPath>()) openRow(menu.identifier.value<kit::IndexPath>().row);
}

BVCommissionViewController::BVCommissionViewController(QObject* parent)
    : BVPagedListScreen<BVRebateTableCore, BVCommissionDetailViewModel>(parent) {}

void BVCommissionViewController::viewDidLoad() {
    BVPagedListScreen<BVRebateTableCore, BVCommissionDetailViewModel>::viewDidLoad();
    bindRows(viewModel());
}

BVRebateTableCore::Row BVCommissionViewController::rowAt(const sys::JSON& json) const {
    const BVCommissionDetailModel model(json);
    // Transfers have no leading text and are never marked voided; their amounts take the colour of
    // a decrease in funds.
    return {QString(), commissionDollars(model.amount), timestampDateTimeText(model.createTime), false, GlobalPicker::fundsDecrease()};
}

const BVRebateTableCore::Look& BVCommissionViewController::look() const { return kCommissionLook; }

QString BVCommissionViewController::routeAt(const sys::JSON& json) const {
    // The transfer flow builds the route, so this list and that flow share one form of it; an
    // empty one would leave the tap without effect.
    return BVCommissionTransferFlow::detailRoute(BVCommissionDetailModel(json).id);
}

#include "moc_BVRebateListViewControllers.cpp"
