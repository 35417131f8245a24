/*
 * Draws the indicator summary panel: a title with its update time, period buttons, a gauge and a
 * list of indicator rows grouped in sections. New data enters through the indicators() target and
 * reaches showIndicators, which counts the signals of each section, adds them up for the gauge,
 * stores rows and counts, then reloads the list. The list reads those stored values back through
 * the table callbacks, so they have to be in place before a reload. Signal counts travel as three
 * numbers in the order buy, sell, neutral. In the other direction, a period change leaves the
 * panel as a bare trigger for whoever subscribes.
 */
#include "trade/panels/BVIndexView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Binder.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/palette/TradePalette.h"
#include "trade/panels/BVIndicatorButtonViewV2.h"
#include "trade/panels/BVIndicatorPieChartView.h"
#include "trade/panels/BVIndicatorTitleView.h"
#include "trade/panels/BVPanelParts.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the indicator summary panel, its section headers and rows, scaled to the screen
// width where used.
struct IndexPanelStyle {
    double countBoxPadding = 7;      // a count box's label inside each side
    double countBoxHeight = 20;
    double countBoxTop = 12;
    double countBoxGap = 8;          // between the boxes and before the title
    double cornerRadius = 12;        // the top of a section's columns, the foot of its last row
    double columnsHeight = 28;
    double columnInset = 10;         // the first column's leading and the direction's trailing inset
    // Used by both the column heading and the row's value label, so the numbers stay under their
    // heading when this changes.
    double valueColumnTrailing = 144;
    double headingBottom = 6;
    double indicatorBottom = 12;
    double titleHeight = 60;
    double buttonsHeight = 24;
    double pieTop = 6;
    double pieHeight = 190;
    double listInset = 16;
    // Fixed, whatever the number of rows. Two headers of 70 leave 421, room for fourteen rows of
    // 30 before any footer height.
    double listHeight = 561;
    double rowHeight = 30;
    double headerHeight = 70;
    double countFontSize = 10;
    double sectionTitleFontSize = Design::bodyFont;
    double textFontSize = Design::captionFont; // the column headings and a row's texts
};
constexpr IndexPanelStyle kIndexPanel{};

// Unscaled: a count box's corners.
constexpr double kIndexCountBoxRadius = 4;

// Copied once at static initialisation, so a later theme change does not alter it.
const QColor indexGrey = GlobalPicker::inactiveGrey();

// The colour is taken by value, so the caller's own colour keeps its alpha.
QColor indexColorAlpha(QColor c, double a) {
    c.setAlphaF(float(a));
    return c;
}

// A count box: its label 7 inside each side.
kit::Label* countBox(kit::View* box, const QColor& background) {
    box->setBackgroundColor(background);
    box->setCornerRadius(kIndexCountBoxRadius);
    box->setClipsToBounds(true);
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(kIndexPanel.countFontSize)));
    // The label sets the box's width, since the constraints give the box only a height and a
    // position. Required hugging and compression resistance keep that width equal to the text, so
    // a count is neither stretched nor cut when the title beside it is long.
    label->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    label->setCompressionResistancePriority(kit::Priority::required, kit::Axis::Horizontal);
    box->addSubview(label);
    label->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kIndexPanel.countBoxPadding));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kIndexPanel.countBoxPadding));
        make.centerY().equalToSuperview();
    });
    return label;
}

// Localises only the word and appends the number, so a key with count 3 reads as the translated
// word followed by "(3)".
QString boxCount(const char* key, int count) {
    return sys::localized(QString::fromUtf8(key)) + QLatin1Char('(') + QString::number(count) + QLatin1Char(')');
}

// A section's header: its title, the three count boxes and the column headings.
class BVIndexHeaderView : public kit::View {
public:
    explicit BVIndexHeaderView(const QString& title) {
        setBackgroundColor(Qt::transparent);
        const kit::ColorPicker& text = GlobalPicker::themeTextPrimary();
        auto* titleLabel = BVPanelParts::label(kIndexPanel.sectionTitleFontSize, kit::FontWeight::Regular, text, title);
        // The title gives way when space is short: its priorities of 250 lie below the required
        // ones of the count boxes. It first has two lines to use and may shrink to 0.6 of its font
        // size.
        titleLabel->setNumberOfLines(2);
        titleLabel->setAdjustsFontSizeToFitWidth(true);
        titleLabel->setMinimumScaleFactor(0.6);
        titleLabel->setContentHuggingPriority(250, kit::Axis::Horizontal);
        titleLabel->setCompressionResistancePriority(250, kit::Axis::Horizontal);
        auto* buyBox = new kit::View;
        auto* neutralBox = new kit::View;
        auto* sellBox = new kit::View;
        // The buy and sell boxes get no colour here because theirs follows the user's up and down
        // colours, which configure() reads. The neutral box does not depend on that setting and is
        // coloured once.
        m_buyLabel = countBox(buyBox, {});
        m_neutralLabel = countBox(neutralBox, GlobalPicker::neutralSignalFill());
        m_neutralLabel->setTextColor(indexGrey);
        m_sellLabel = countBox(sellBox, {});
        m_buyBox = buyBox;
        m_sellBox = sellBox;
        auto* columns = new kit::View;
        kit::themeBackgroundColor(columns, GlobalPicker::themeBackgroundElevated());
        columns->setCornerRadius(scaledToWidth(kIndexPanel.cornerRadius));
        // Only the top is rounded; the last row of the section rounds the bottom, so headings and
        // rows together look like one card.
        columns->setMaskedCorners(kit::TopCorners);
        columns->setClipsToBounds(true);
        for (kit::View* v : {static_cast<kit::View*>(titleLabel), static_cast<kit::View*>(buyBox), static_cast<kit::View*>(neutralBox),
                             static_cast<kit::View*>(sellBox), columns})
            addSubview(v);
        const double s8 = scaledToWidth(kIndexPanel.countBoxGap), s20 = scaledToWidth(kIndexPanel.countBoxHeight);
        // The boxes are chained from the trailing edge inwards: buy, neutral, sell, then the title
        // in what remains. Only the buy box has a top offset; the others centre on their
        // neighbour, so moving this one moves the whole line.
        buyBox->makeConstraints([&](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview();
            make.top().equalToSuperview().offset(scaledToWidth(kIndexPanel.countBoxTop));
            make.height().equalTo(s20);
        });
        neutralBox->makeConstraints([&](kit::ConstraintMaker& make) {
            make.trailing().equalTo(buyBox->anchors().leading()).offset(-s8);
            make.centerY().equalTo(buyBox);
            make.height().equalTo(s20);
        });
        sellBox->makeConstraints([&](kit::ConstraintMaker& make) {
            make.trailing().equalTo(neutralBox->anchors().leading()).offset(-s8);
            make.centerY().equalTo(neutralBox);
            make.height().equalTo(s20);
        });
        titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview();
            make.trailing().equalTo(sellBox->anchors().leading()).offset(-s8);
            make.centerY().equalTo(sellBox);
        });
        columns->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().trailing().bottom().equalToSuperview();
            make.height().equalTo(scaledToWidth(kIndexPanel.columnsHeight));
        });
        struct Heading {
            const char* key;
            double trailing; // from the trailing edge; 0: at the leading edge
        };
        // A trailing value of 0 is a marker, not a distance: it selects the leading edge with the
        // column inset. The insets are the ones the row labels use, which keeps headings and cells
        // aligned.
        for (const Heading& h : {Heading{"指标", 0}, Heading{"方向", kIndexPanel.columnInset}, Heading{"数值", kIndexPanel.valueColumnTrailing}}) {
            auto* heading = BVPanelParts::label(kIndexPanel.textFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextHint(), sys::localized(QString::fromUtf8(h.key)));
            columns->addSubview(heading);
            heading->makeConstraints([&](kit::ConstraintMaker& make) {
                if (h.trailing == 0) make.leading().equalToSuperview().offset(scaledToWidth(kIndexPanel.columnInset));
                else make.trailing().equalToSuperview().offset(-scaledToWidth(h.trailing));
                make.bottom().equalToSuperview().offset(-scaledToWidth(kIndexPanel.headingBottom));
            });
        }
    }

    // Expects buy, sell, neutral in that order. A shorter list is accepted, as value() yields 0
    // for a missing entry. The up and down colours are read on each call, so a header configured
    // after a colour switch shows the new ones.
    void configure(const QList<int>& counts) {
        const QColor up = BVTradeColorManager::shared().selfUpColor(), down = BVTradeColorManager::shared().selfDownColor();
        m_buyBox->setBackgroundColor(indexColorAlpha(up, 0.2));
        m_buyLabel->setTextColor(up);
        m_buyLabel->setText(boxCount("买入", counts.value(0)));
        m_sellBox->setBackgroundColor(indexColorAlpha(down, 0.2));
        m_sellLabel->setTextColor(down);
        m_sellLabel->setText(boxCount("卖出", counts.value(1)));
        m_neutralLabel->setText(boxCount("中性", counts.value(2)));
    }

private:
    kit::View* m_buyBox;
    kit::View* m_sellBox;
    kit::Label* m_buyLabel;
    kit::Label* m_neutralLabel;
    kit::Label* m_sellLabel;
};

// One indicator row: name, value and verdict.
class BVIndexCell : public kit::TableViewCell {
public:
    // The texts set here are placeholders until configure() fills the row. The name label alone
    // fixes the vertical position, 12 above the bottom of a 30 high row; the value and direction
    // labels centre on it.
    explicit BVIndexCell(const QString& identifier) : kit::TableViewCell(identifier) {
        setSelectionStyle(kit::CellSelectionStyle::None);
        kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
        const kit::ColorPicker& text = GlobalPicker::themeTextPrimary();
        m_indicatorLabel = BVPanelParts::label(kIndexPanel.textFontSize, kit::FontWeight::Regular, text, QStringLiteral("MACD(12,26,9)"));
        m_valueLabel = BVPanelParts::label(kIndexPanel.textFontSize, kit::FontWeight::Regular, text, QStringLiteral("99.99"));
        m_directionLabel = new kit::Label;
        m_directionLabel->setFont(appFont(scaledToWidth(kIndexPanel.textFontSize)));
        m_directionLabel->setTextColor(BVTradeColorManager::shared().selfUpColor());
        for (kit::Label* l : {m_indicatorLabel, m_valueLabel, m_directionLabel}) contentView()->addSubview(l);
        m_indicatorLabel->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kIndexPanel.columnInset));
            make.bottom().equalToSuperview().offset(-scaledToWidth(kIndexPanel.indicatorBottom));
        });
        m_directionLabel->makeConstraints([this](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-scaledToWidth(kIndexPanel.columnInset));
            make.centerY().equalTo(m_indicatorLabel);
        });
        m_valueLabel->makeConstraints([this](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-scaledToWidth(kIndexPanel.valueColumnTrailing));
            make.centerY().equalTo(m_indicatorLabel);
        });
    }

    void configure(const BVProtocolDetailIndicatorModel& row, bool last) {
        // Cells are reused, so the corner settings are written for both cases. Without the reset,
        // a cell that once closed a section would keep its rounded foot in the middle of another.
        setCornerRadius(last ? scaledToWidth(kIndexPanel.cornerRadius) : 0);
        setMaskedCorners(last ? kit::BottomCorners : kit::AllCorners);
        setClipsToBounds(last);
        m_directionLabel->setTextColor(BVTradeColorManager::shared().selfUpColor());
        m_indicatorLabel->setText(row.indicator);
        m_directionLabel->setText(displayText(row.direction));
        // A row without data shows "--" whatever its value field holds.
        m_valueLabel->setText(row.direction == TradeSignal::noData ? QStringLiteral("--") : row.value);
        const BVTradeColorManager& colors = BVTradeColorManager::shared();
        // Buy and sell take the user's colours; neutral, no data and anything else share the hint
        // colour as it is at the time of this call.
        if (row.direction == TradeSignal::buy) m_directionLabel->setTextColor(colors.selfUpColor());
        else if (row.direction == TradeSignal::sell) m_directionLabel->setTextColor(colors.selfDownColor());
        else m_directionLabel->setTextColor(GlobalPicker::themeTextHint().current());
    }

private:
    kit::Label* m_indicatorLabel;
    kit::Label* m_valueLabel;
    kit::Label* m_directionLabel;
};

} // namespace

// ---- Counting

QList<int> indicatorSignalCounts(const QList<BVProtocolDetailIndicatorModel>& rows) {
    // The result has three entries even for an empty list, and callers index it on that basis.
    // Rows without data are left out, so the sum can be below the row count: buy, buy, sell, no
    // data gives {2, 1, 0}.
    QList<int> counts{0, 0, 0};
    for (const auto& row : rows) {
        if (row.direction == TradeSignal::buy) ++counts[0];
        else if (row.direction == TradeSignal::sell) ++counts[1];
        else if (row.direction == TradeSignal::neutral) ++counts[2];
    }
    return counts;
}

// ---- Panel

struct BVIndexView::Streams {
    // A publish subject does not replay: a period change that happens before anyone subscribes is
    // not delivered later.
    rx::PublishSubject<rx::Unit> trigger;
    // Holds the colour-switch subscription, which therefore ends with the view.
    rx::DisposeBag bag;
};

BVIndexView::BVIndexView(QWidget* parent)
    : kit::View(parent), m_titleView(new BVIndicatorTitleView), m_buttonView(new BVIndicatorButtonViewV2),
      m_pieChartView(new BVIndicatorPieChartView), m_listTableView(new kit::TableView), m_streams(std::make_unique<Streams>()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_buttonView->delegate = this;
    // The identifier has to match the one in cellForRow letter for letter, and the cast there
    // relies on this registered type.
    m_listTableView->registerCell<BVIndexCell>(QStringLiteral("InedxCell"));
    // With interaction off the user cannot scroll the list, so rows have to fit its fixed height
    // to be seen.
    m_listTableView->setUserInteractionEnabled(false);
    m_listTableView->setBackgroundColor(Qt::transparent);
    m_listTableView->setSeparatorsVisible(false);
    m_listTableView->setDataSource(this);
    m_listTableView->setTableDelegate(this);
    for (kit::View* v : {static_cast<kit::View*>(m_titleView), static_cast<kit::View*>(m_buttonView),
                         static_cast<kit::View*>(m_pieChartView), static_cast<kit::View*>(m_listTableView)})
        addSubview(v);
    m_titleView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(scaledToWidth(kIndexPanel.titleHeight));
    });
    m_buttonView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleView->anchors().bottom());
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(scaledToWidth(kIndexPanel.buttonsHeight));
    });
    m_pieChartView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_buttonView->anchors().bottom()).offset(scaledToWidth(kIndexPanel.pieTop));
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(scaledToWidth(kIndexPanel.pieHeight));
    });
    // The list hangs from the bottom edge while the other parts stack from the top. Its top meets
    // the gauge's bottom only when the panel is contentHeight() high.
    m_listTableView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kIndexPanel.listInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kIndexPanel.listInset));
        make.bottom().equalToSuperview();
        make.height().equalTo(scaledToWidth(kIndexPanel.listHeight));
    });
    // The handler holds a guarded pointer, which turns null once the view is gone. A reload is
    // enough for the new colours, since cells and headers read them when configured.
    QPointer<BVIndexView> weak(this);
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::switchTradeColor,
        [weak](const sys::Notification&) {
            if (weak) weak->m_listTableView->reloadData();
        },
        m_streams->bag);
}

// Defined here, where Streams is a complete type, as the unique_ptr needs that to delete it.
BVIndexView::~BVIndexView() = default;

// 60 + 24 + 6 + 190 + 561 = 841 before scaling. It does not depend on the data, so it can be used
// before indicators arrive. A new part in the stack has to be added here too.
double BVIndexView::contentHeight() {
    return scaledToWidth(kIndexPanel.titleHeight + kIndexPanel.buttonsHeight + kIndexPanel.pieTop + kIndexPanel.pieHeight +
                         kIndexPanel.listHeight);
}

rx::Observable<rx::Unit> BVIndexView::indexIndicatorTrigger() const { return m_streams->trigger.asObservable(); }

// The signal carries no value, so a subscriber has to get the selected period another way.
void BVIndexView::periodDidChange() { m_streams->trigger.onNext(rx::Unit{}); }

rx::Observer<QString> BVIndexView::updateTime() {
    return kit::binder<QString, BVIndexView>(this, [](BVIndexView* v, const QString& time) { v->m_titleView->setUpdateTime(time); });
}

rx::Observer<QList<QList<BVProtocolDetailIndicatorModel>>> BVIndexView::indicators() {
    return kit::binder<QList<QList<BVProtocolDetailIndicatorModel>>, BVIndexView>(
        this, [](BVIndexView* v, const QList<QList<BVProtocolDetailIndicatorModel>>& sections) { v->showIndicators(sections); });
}

void BVIndexView::showIndicators(const QList<QList<BVProtocolDetailIndicatorModel>>& sections) {
    headerSource.clear();
    // Reset first, because the loop adds to it. Sections of {2, 1, 0} and {3, 4, 1} give {5, 5,
    // 1}.
    totolCount = {0, 0, 0};
    for (const auto& rows : sections) {
        const QList<int> counts = indicatorSignalCounts(rows);
        headerSource.append(counts);
        for (int i = 0; i < 3; ++i) totolCount[i] += counts[i];
    }
    // The gauge gets its totals before it is told to update.
    m_pieChartView->totolCount = totolCount;
    m_pieChartView->updateGauge();
    // Rows and header counts must describe the same sections when the reload starts, since the
    // callbacks look both up by section index.
    dataSource = sections;
    m_listTableView->reloadData();
}

kit::TableViewCell* BVIndexView::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVIndexCell*>(table->dequeueReusableCell(QStringLiteral("InedxCell"), path));
    // at() needs a valid section and row, unlike the tolerant lookup used for the header counts.
    const auto& rows = dataSource.at(path.section);
    cell->configure(rows.at(path.row), path.row == rows.size() - 1);
    return cell;
}

std::optional<double> BVIndexView::heightForRow(kit::TableView*, kit::IndexPath) { return scaledToWidth(kIndexPanel.rowHeight); }
// Of the 70, the count boxes fill 12 to 32 and the column headings the last 28, from 42 on, which
// leaves 10 between them.
std::optional<double> BVIndexView::heightForHeader(kit::TableView*, int) { return scaledToWidth(kIndexPanel.headerHeight); }

kit::View* BVIndexView::viewForHeader(kit::TableView*, int section) {
    // Section 0 has its own title and every later section gets the second one, so a third section
    // would need a case here. A section without stored counts shows zeros.
    auto* header = new BVIndexHeaderView(sys::localized(section == 0 ? QStringLiteral("幅图指标") : QStringLiteral("均线指标")));
    header->configure(headerSource.value(section, {0, 0, 0}));
    return header;
}

kit::View* BVIndexView::viewForFooter(kit::TableView*, int) {
    // An empty transparent view, so the panel's page background shows through below a section.
    auto* footer = new kit::View;
    footer->setBackgroundColor(Qt::transparent);
    return footer;
}

#include "moc_BVIndexView.cpp"
