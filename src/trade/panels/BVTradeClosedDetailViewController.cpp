/*
 * Lays out and sizes a sheet around three wrapped texts whose heights depend on the screen width.
 * One measuring function feeds the table's header and footer heights and the height the sheet asks
 * for, so the numbers in the style struct must agree with the constraints in the views. The
 * controller is the table's data source and delegate: a row takes its entry from a day table and
 * compares its index with today's, both worked out on first demand and then kept. The schedule
 * therefore has to be set before the first row is asked for.
 */
#include "trade/panels/BVTradeClosedDetailViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "sys/Localization.h"
#include "sys/LocalizedOr.h"
#include "trade/palette/TradePalette.h"
#include "trade/panels/BVPanelParts.h"
#include "trade/panels/BVTradingHours.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include "rx/Rx.h"

#include <QDateTime>
#include <QPointer>

namespace {

// Design lengths, put through scaledToWidth before they reach a constraint or a measurement. Some
// of them are sums of others, so a change to one gap usually means changing the matching "extra"
// or base value too.
struct TradeClosedDetailStyle {
    // The header and the footer
    double sideInset = Design::sideInset; // their texts' insets, and the header's top and bottom
    double titleFontSize = Design::subtitleFont;
    double titleTipGap = 8;          // the title above the first description
    double tipGap = 6;               // between the two descriptions
    double tipFontSize = 13;
    double disclaimerFontSize = 11;
    // Has to equal the left and right insets of the texts together. If sideInset changes and this
    // does not, the texts are measured at one width and wrapped at another, and the heights come
    // out wrong.
    double textInsets = 32;          // the descriptions' width is the screen's less this
    // Covers what surrounds the descriptions. With a side inset of 16, the top and bottom insets
    // and the gaps of 8 and 6 take 46 of the 94, which leaves 48 for the two title lines and the
    // space above the lower title.
    double headerExtra = 94;         // the header's height beyond its two descriptions
    // With a side inset of 16 above the disclaimer and none below it, this leaves 16 spare in the
    // footer for the text.
    double footerExtra = 32;         // the footer's height beyond its disclaimer
    // A day's row
    double rowHeight = 46;
    double rowHighlightInset = 16;   // today's band, from each side
    double dayLeading = 32;
    double hoursLeading = 90;
    double dayHoursGap = 8;          // at least, between a long day name and its hours
    double hoursTrailing = 22;
    double rowLineInset = 32;
    double rowFontSize = Design::captionFont;
    // The sheet
    double sheetBase = 500;          // the sheet's height beyond its three texts
    double buttonHeight = 46;
    double buttonFontSize = Design::bodyFont;
    double buttonPadding = 60;       // the button's title from each of its sides
    double listBottomGap = 16;       // the list above the button
};
constexpr TradeClosedDetailStyle kHours{};

// Unscaled: the button's border and corners, its gap above the safe area, and the room the sheet leaves
// under the navigation bar.
constexpr double kHoursButtonBorder = 1;
constexpr double kHoursButtonRadius = 12;
constexpr double kHoursButtonBottom = 6;
constexpr double kHoursTopClearance = 60;

// Shared by the controller's view, the header and the footer. The table and its cells are
// transparent, so the rows show this same colour behind them.
const kit::ColorPicker& tradingSheetBackground() { return GlobalPicker::themeBackgroundElevatedAlt(); }

QString currentPeriodText() {
    return sys::localizedOr("当前时段描述", "当前时段:产品当前可交易的时段，该时间根据您设置的时区显示。");
}
QString nextPeriodText() {
    return sys::localizedOr("下一时段描述", "下一时段:产品在休市后的下一个可进行交易的时段，该时间根据您设置的时区显示。");
}
QString tradingHoursDisclaimer() {
    return sys::localizedOr("交易时间免责声明", "以上交易时间并未考虑节假日或市场特殊调整的影响。您可查看公告获悉最新变更。");
}

// Height of a text wrapped to the sheet's text width, in the app font at the scaled size. The
// screen width is read on every call, so the result follows a rotation. At a scale of 1, a screen
// 375 wide gives a wrapping width of 375 - 32 = 343.
double descriptionHeight(const QString& text, double size) {
    return wrappedTextHeight(text, appFont(scaledToWidth(size)), screenWidth() - scaledToWidth(kHours.textInsets));
}

class BVTradeClosedDetailHeaderView : public kit::View {
public:
    BVTradeClosedDetailHeaderView() {
        kit::themeBackgroundColor(this, tradingSheetBackground());
        auto* titleLabel = BVPanelParts::label(kHours.titleFontSize, kit::FontWeight::Medium, GlobalPicker::themeTextPanelTitle(),
                                               sys::localized(QStringLiteral("交易时段")));
        // Replaces the font set by the label helper with the system font at the same scaled size
        // and weight; the lower title gets the same treatment, so the two match.
        titleLabel->setFont(kit::systemFont(scaledToWidth(kHours.titleFontSize), kit::FontWeight::Medium));
        auto* tip1 = BVPanelParts::label(kHours.tipFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextCaption(), currentPeriodText());
        auto* tip2 = BVPanelParts::label(kHours.tipFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextCaption(), nextPeriodText());
        auto* bottomTitle = BVPanelParts::label(kHours.titleFontSize, kit::FontWeight::Medium, GlobalPicker::themeTextPanelTitle(),
                                                sys::localized(QStringLiteral("交易周历")));
        bottomTitle->setFont(kit::systemFont(scaledToWidth(kHours.titleFontSize), kit::FontWeight::Medium));
        // Zero lines means no limit. The header height is reckoned from the fully wrapped text, so
        // a line limit here would leave a hole above the lower title.
        tip1->setNumberOfLines(0);
        tip2->setNumberOfLines(0);
        for (kit::View* v : {static_cast<kit::View*>(titleLabel), static_cast<kit::View*>(tip1), static_cast<kit::View*>(tip2),
                             static_cast<kit::View*>(bottomTitle)})
            addSubview(v);
        const double s16 = scaledToWidth(kHours.sideInset);
        titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(s16);
            make.top().equalToSuperview().offset(s16);
        });
        tip1->makeConstraints([&](kit::ConstraintMaker& make) {
            make.top().equalTo(titleLabel->anchors().bottom()).offset(scaledToWidth(kHours.titleTipGap));
            make.leading().equalToSuperview().offset(s16);
            make.trailing().equalToSuperview().offset(-s16);
        });
        tip2->makeConstraints([&](kit::ConstraintMaker& make) {
            make.top().equalTo(tip1->anchors().bottom()).offset(scaledToWidth(kHours.tipGap));
            make.leading().equalToSuperview().offset(s16);
            make.trailing().equalToSuperview().offset(-s16);
        });
        // Pinned to the bottom edge and not tied to the second description. Nothing in the layout
        // keeps the two apart except the header's height, which is why headerExtra must leave room
        // for this line and the space above it.
        bottomTitle->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(s16);
            make.bottom().equalToSuperview().offset(-s16);
        });
    }
};

class BVTradeClosedDetailFooterView : public kit::View {
public:
    BVTradeClosedDetailFooterView() {
        kit::themeBackgroundColor(this, tradingSheetBackground());
        auto* tips = BVPanelParts::label(kHours.disclaimerFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextHint(), tradingHoursDisclaimer());
        tips->setNumberOfLines(0);
        addSubview(tips);
        const double s16 = scaledToWidth(kHours.sideInset);
        // The bottom inset is zero, so the label takes the whole height below its top inset,
        // including the spare part of footerExtra.
        tips->makeConstraints([&](kit::ConstraintMaker& make) { make.edges().equalToSuperview().inset(kit::Insets{s16, s16, 0, s16}); });
    }
};

// A row of the timetable: day name, hours, a tinted band for today and a hairline for other days.
// The constructor fixes the layout; everything that differs between days is set in show, because a
// cell may be reused for another row.
class BVTradeClosedDetailCell : public kit::TableViewCell {
public:
    explicit BVTradeClosedDetailCell(const QString& identifier) : kit::TableViewCell(identifier) {
        setSelectionStyle(kit::CellSelectionStyle::None);
        setBackgroundColor(Qt::transparent);
        m_bgView = new kit::View;
        m_bgView->setBackgroundColor(GlobalPicker::accentTintFill());
        m_titleLabel = BVPanelParts::label(kHours.rowFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextCaption());
        m_valueLabel = new kit::Label;
        m_valueLabel->setNumberOfLines(0);
        m_lineView = BVPanelParts::hairline();
        // The band is added first so that it lies behind both labels.
        for (kit::View* v : {m_bgView, static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_valueLabel), m_lineView})
            contentView()->addSubview(v);
        const double band = scaledToWidth(kHours.rowHighlightInset), line = scaledToWidth(kHours.rowLineInset);
        m_bgView->makeConstraints([&](kit::ConstraintMaker& make) { make.edges().equalToSuperview().inset(kit::Insets{0, band, 0, band}); });
        m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kHours.dayLeading));
            make.centerY().equalToSuperview();
        });
        // A day name longer than the hours' column leaves a gap before them.
        m_valueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
            // This start gives way to the required minimum gap on the next line. At a scale of 1,
            // a day name 40 wide ends at 72, and the hours start at 90. One 70 wide ends at 102,
            // so the hours move to 110.
            make.leading().equalToSuperview().offset(scaledToWidth(kHours.hoursLeading)).priority(kit::Priority::high);
            make.leading().greaterThanOrEqualTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(kHours.dayHoursGap));
            make.trailing().equalToSuperview().offset(-scaledToWidth(kHours.hoursTrailing));
            make.centerY().equalToSuperview();
        });
        m_lineView->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(line);
            make.trailing().equalToSuperview().offset(-line);
            make.bottom().equalToSuperview();
            make.height().equalTo(BVPanelParts::hairlineThickness());
        });
    }

    // Sets both branches of every state that depends on today, since a reused cell still carries
    // the look of its last row. A key absent from the map gives an empty string, and the label is
    // then blank.
    void show(const QMap<QString, QString>& day, bool isToday) {
        m_titleLabel->setText(day.value(QStringLiteral("a")));
        m_valueLabel->setText(day.value(QStringLiteral("b")));
        m_bgView->setHidden(!isToday);
        m_lineView->setHidden(isToday);
        m_valueLabel->setFont(appFont(scaledToWidth(kHours.rowFontSize), isToday ? kit::FontWeight::Medium : kit::FontWeight::Regular));
        if (isToday) {
            // Today's hours have a fixed colour, so the theme binding left by an earlier use of
            // the cell is removed first. The other branch binds the label to the theme again.
            kit::Theme::unbind(m_valueLabel, QStringLiteral("textColor"));
            m_valueLabel->setTextColor(GlobalPicker::themeBlueColor());
        } else {
            kit::themeTextColor(m_valueLabel, GlobalPicker::themeTextPrimary());
        }
    }

private:
    kit::View* m_bgView;
    kit::Label* m_titleLabel;
    kit::Label* m_valueLabel;
    kit::View* m_lineView;
};

} // namespace

BVTradeClosedDetailViewController::BVTradeClosedDetailViewController() = default;
BVTradeClosedDetailViewController::~BVTradeClosedDetailViewController() = default;

// The clock is read once, so the rows compare against the same day even if midnight passes while
// the sheet is open. The value is a row index, matched directly with path.row.
int BVTradeClosedDetailViewController::todayIndex() {
    if (!m_todayIndex) m_todayIndex = tradingTodayIndex(QDateTime::currentDateTime());
    return *m_todayIndex;
}

// Built from the two public schedule fields on the first call. Later changes to those fields do
// not reach the table, and the returned reference points into this controller's own storage.
const QList<QMap<QString, QString>>& BVTradeClosedDetailViewController::array() {
    if (!m_array) m_array = tradingDayTable(weekTimeArray, tdateType);
    return *m_array;
}

kit::TableView* BVTradeClosedDetailViewController::tableView() const { return m_tableView; }
kit::Button* BVTradeClosedDetailViewController::knowButton() const { return m_knowButton; }

// Not cached: the table gets a figure for the current width whenever it asks. At a scale of 1, two
// descriptions of 54 each give 54 + 54 + 94 = 202.
double BVTradeClosedDetailViewController::headerHeight() {
    return descriptionHeight(currentPeriodText(), kHours.tipFontSize) + descriptionHeight(nextPeriodText(), kHours.tipFontSize)
           + scaledToWidth(kHours.headerExtra);
}

double BVTradeClosedDetailViewController::footerHeight() {
    return descriptionHeight(tradingHoursDisclaimer(), kHours.disclaimerFontSize) + scaledToWidth(kHours.footerExtra);
}

double BVTradeClosedDetailViewController::sheetContentHeight() {
    const double wanted = scaledToWidth(kHours.sheetBase) + descriptionHeight(currentPeriodText(), kHours.tipFontSize)
                        + descriptionHeight(nextPeriodText(), kHours.tipFontSize)
                        + descriptionHeight(tradingHoursDisclaimer(), kHours.disclaimerFontSize) + bottomSafeAreaInset();
    // Caps the sheet below the navigation bar. With a wanted height of 634, a screen of 844 and a
    // bar of 88, the cap is 696 and the sheet gets 634. With a screen of 667 and a bar of 64, the
    // cap is 543. The table absorbs the loss, as it is stretched between the top and the button.
    return std::min(wanted, screenHeight() - navigationBarTotalHeight() - kHoursTopClearance);
}

// The height already holds the bottom safe area (the button stands on it): the sheet adds none.
BVPanModalFormHeight BVTradeClosedDetailViewController::longForm() const {
    return BVPanModalFormHeight::contentIgnoringSafeArea(sheetContentHeight());
}

void BVTradeClosedDetailViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), tradingSheetBackground());
    m_tableView = new kit::TableView(kit::TableStyle::Grouped);
    m_tableView->setSeparatorsVisible(false);
    m_tableView->setBackgroundColor(Qt::transparent);
    // The identifier must match the one used in cellForRow, which casts whatever comes back to
    // this cell class.
    m_tableView->registerCell<BVTradeClosedDetailCell>(QStringLiteral("ClosedCell"));
    m_tableView->setDataSource(this);
    m_tableView->setTableDelegate(this);

    m_knowButton = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_knowButton->titleLabel()->setFont(appFont(scaledToWidth(kHours.buttonFontSize), kit::FontWeight::Medium));
    m_knowButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_knowButton->setBorderColor(GlobalPicker::themeBlueColor());
    m_knowButton->setBorderWidth(kHoursButtonBorder);
    m_knowButton->setCornerRadius(kHoursButtonRadius);
    m_knowButton->setClipsToBounds(true);
    m_knowButton->setContentEdgeInsets(kit::Insets{0, scaledToWidth(kHours.buttonPadding), 0, scaledToWidth(kHours.buttonPadding)});
    // Only the button's height, centre and bottom are constrained, so its width comes from its
    // content. At a scale of 1, a title 45 wide gives 45 + 2 × 60 = 165.
    m_knowButton->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    m_knowButton->setCompressionResistancePriority(kit::Priority::required, kit::Axis::Horizontal);
    // Both views need to be in the same parent before the constraints are made, because the
    // table's bottom is tied to the button's top.
    view()->addSubview(m_tableView);
    view()->addSubview(m_knowButton);
    m_knowButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.height().equalTo(scaledToWidth(kHours.buttonHeight));
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-(kHoursButtonBottom + bottomSafeAreaInset()));
    });
    m_tableView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.bottom().equalTo(m_knowButton->anchors().top()).offset(-scaledToWidth(kHours.listBottomGap));
    });
    // The tap handler outlives no controller it can reach: the pointer turns null when the
    // controller is destroyed, and the tap is then ignored.
    QPointer<BVTradeClosedDetailViewController> weak(this);
    m_knowButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) dismissPanModal(weak, true);
    });
    // Without a key window at load time there is no rotation handling. Passing this as the context
    // makes Qt drop the connection when the controller is destroyed.
    if (kit::Window* window = kit::Window::keyWindow())
        connect(window, &kit::Window::orientationChanged, this, [this](kit::Orientation) { handleRotation(); });
}

void BVTradeClosedDetailViewController::handleRotation() {
    // The empty batch alters no rows; it is there to make the table ask for its heights again. The
    // null check covers a call made before viewDidLoad has created the table.
    if (m_tableView) m_tableView->performBatchUpdates([] {});
}

kit::TableViewCell* BVTradeClosedDetailViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVTradeClosedDetailCell*>(table->dequeueReusableCell(QStringLiteral("ClosedCell"), path));
    // The row count is fixed at seven, whatever the size of the day table. QList::value returns an
    // empty map for an index past the end, so a short table gives blank rows.
    cell->show(array().value(path.row), path.row == todayIndex());
    return cell;
}

std::optional<double> BVTradeClosedDetailViewController::heightForRow(kit::TableView*, kit::IndexPath) { return scaledToWidth(kHours.rowHeight); }

kit::View* BVTradeClosedDetailViewController::viewForHeader(kit::TableView*, int) { return new BVTradeClosedDetailHeaderView; }
kit::View* BVTradeClosedDetailViewController::viewForFooter(kit::TableView*, int) { return new BVTradeClosedDetailFooterView; }

#include "moc_BVTradeClosedDetailViewController.cpp"
