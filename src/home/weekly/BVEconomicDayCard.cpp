#include "home/weekly/BVEconomicDayCard.h"

#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/device/BVClock.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/calendar/days/BVCalendarDayScreens.h"
#include "home/weekly/BVEconomicEventFooterCell.h"
#include "home/weekly/BVEconomicEventHeaderCell.h"
#include "home/weekly/BVEconomicEventIpadFooterCell.h"
#include "home/weekly/BVEconomicEventIpadHeaderCell.h"
#include "home/weekly/BVEconomicEventRowCell.h"
#include "home/weekly/BVEconomicEventsIpadItemCell.h"
#include "home/weekly/BVEconomicEventsItemCell.h"
#include "home/weekly/BVEconomicEventsViewModel.h"
#include "kit/anim/Clock.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/scroll/VisibleWindow.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// The row heights of a day card: heading row, events' heading row, any other row, the margin under
// the last row, and the card's own margin above the rows' sum.
struct DayCardHeights {
    double header, footer, item, lastMargin, base, first;
};
constexpr DayCardHeights kPhoneCard{112, 125, 72, 6, 6, 117};
constexpr DayCardHeights kTabletCard{180, 200, 106, 10, 10, 180};

// More rows of a kind than a screen shows: the card's table keeps that many spare cells when the
// card leaves the screen, and the list hands the card to a later day, whose rows take them.
constexpr int kSpareRowsPerKind = 16;
// The screens of rows past the part shown that a card makes ahead while the list is idle.
constexpr int kRowsAheadScreens = 1;

} // namespace

BVEconomicDayCard::BVEconomicDayCard(bool tablet, const QString& identifier) : kit::CollectionViewCell(identifier), m_tablet(tablet) {
    setBackgroundColor(Qt::transparent);
    contentView()->setBackgroundColor(Qt::transparent);
    m_tableView = new kit::TableView;
    m_tableView->setSeparatorsVisible(false);
    m_tableView->setScrollEnabled(false);
    m_tableView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    m_tableView->setBackgroundColor(Qt::transparent);
    m_tableView->setSectionHeaderHeight(0);
    m_tableView->setSectionFooterHeight(0);
    m_tableView->setSparesPerIdentifier(kSpareRowsPerKind);
    m_tableView->setDataSource(this);
    m_tableView->setTableDelegate(this);
    if (tablet) {
        m_tableView->registerCell<BVEconomicEventIpadHeaderCell>(QStringLiteral("HeaderCell"));
        m_tableView->registerCell<BVEconomicEventIpadFooterCell>(QStringLiteral("FooterCell"));
        m_tableView->registerCell<BVEconomicEventsIpadItemCell>(QStringLiteral("ItemCell"));
    } else {
        m_tableView->registerCell<BVEconomicEventHeaderCell>(QStringLiteral("HeaderCell"));
        m_tableView->registerCell<BVEconomicEventFooterCell>(QStringLiteral("FooterCell"));
        m_tableView->registerCell<BVEconomicEventsItemCell>(QStringLiteral("cell"));
    }
    contentView()->addSubview(m_tableView);
    QPointer<BVEconomicDayCard> owner(this);
    m_window = std::make_unique<kit::VisibleWindow>(this, [owner] {
        if (owner) owner->followVisibleWindow();
    });
}

BVEconomicDayCard::~BVEconomicDayCard() = default;

void BVEconomicDayCard::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    followVisibleWindow();
}

// The table covers the part of the card the list shows, scrolled to the rows there, so that it
// makes cells for those rows only, however long the day.
void BVEconomicDayCard::followVisibleWindow() {
    kit::View* content = contentView();
    const QRectF card = content->bounds();
    const double rows = rowsHeight();
    const QRectF shown = m_window->rect().translated(-content->convertPoint(QPointF(), this)).intersected(card);
    const double top = shown.isEmpty() ? 0 : std::clamp(shown.top() - card.top(), 0.0, rows);
    const double bottom = shown.isEmpty() ? 0 : std::clamp(shown.bottom() - card.top(), top, rows);
    m_tableView->setFrame({card.left(), card.top() + top, card.width(), bottom - top});
    m_tableView->setContentOffset({0, top});
    if (shown.isEmpty() || m_aheadState != RowsAhead::wanted || m_tableView->cellsAlive() >= rowCellsAhead()) return;
    // On the clock's timer, which runs once the events of this frame are done.
    m_aheadState = RowsAhead::pending;
    QPointer<BVEconomicDayCard> owner(this);
    kit::Clock::scheduler()->scheduleAfter(rx::Duration(0), [owner] {
        if (owner) owner->makeRowsAhead();
    });
}

// The row cells the card wants at hand: those of the part shown and a screen more, what it needs at
// once when the list moves a screen at a time (the rows leaving are held until the step's rows have
// taken their cells), but no more than its table keeps as spares through a reload, lest each day
// handed the card make cells that the next one deletes.
int BVEconomicDayCard::rowCellsAhead() const {
    const double span = m_tableView->frame().height() + kRowsAheadScreens * double(window()->height());
    const double shortest = scaledToWidth((m_tablet ? kTabletCard : kPhoneCard).item);
    if (shortest <= 0) return 0;
    return int(std::min<qsizetype>({m_allList.size(), qsizetype(std::ceil(span / shortest)) + 1, qsizetype(kSpareRowsPerKind)}));
}

// Lays the table out over the part shown and a screen of rows more (up to the day's last row), each
// row configured with its own record, then back over the part shown: the cells past it wait as
// spares. Nothing is drawn in between.
void BVEconomicDayCard::makeRowsAhead() {
    if (m_aheadState != RowsAhead::pending) return;
    m_aheadState = RowsAhead::made;
    const double rows = rowsHeight();
    const double span = m_tableView->frame().height() + kRowsAheadScreens * double(window()->height());
    const QRectF card = contentView()->bounds();
    const double top = std::clamp(m_tableView->contentOffset().y(), 0.0, std::max(0.0, rows - span));
    m_tableView->setFrame({card.left(), card.top() + top, card.width(), std::min(span, rows - top)});
    m_tableView->setContentOffset({0, top});
    m_tableView->layoutIfNeeded();
    followVisibleWindow();
    m_tableView->layoutIfNeeded();
}

// The rows' heights added up as the table adds them, once for the day's lists and the screen's
// scale rather than on every step of the list.
double BVEconomicDayCard::rowsHeight() {
    const double scale = scaledToWidth(1);
    if (m_rowsHeight && m_rowsHeight->scale == scale) return m_rowsHeight->height;
    double rows = 0;
    for (int row = 0; row < m_allList.size(); ++row)
        rows += scaledToWidth(rowOf(row, int(m_firstList.size()), int(m_lastList.size()), m_tablet).height);
    m_rowsHeight = RowsHeight{scale, rows};
    return rows;
}

void BVEconomicDayCard::configure(const QList<BVCalendarDataModel>& first, const QList<BVCalendarDataModel>& last) {
    m_firstList = first;
    m_lastList = last;
    m_allList = first + last;
    m_rowsHeight.reset();
    m_aheadState = RowsAhead::wanted;
    m_tableView->reloadData();
    setNeedsLayout();
}

void BVEconomicDayCard::update(const QList<BVCalendarDataModel>& first, const QList<BVCalendarDataModel>& last) {
    if (first.size() != m_firstList.size() || last.size() != m_lastList.size()) return configure(first, last);
    m_firstList = first;
    m_lastList = last;
    m_allList = first + last;
    const qint64 now = BVCalendarManager::shared().clock().secondsSinceEpoch();
    for (kit::TableViewCell* cell : m_tableView->visibleCells()) {
        auto* row = qobject_cast<BVEconomicEventRowCell*>(cell);
        const std::optional<kit::IndexPath> path = m_tableView->indexPathForCell(cell);
        if (!row || !path || path->row >= m_allList.size()) continue;
        row->refresh(m_allList.at(path->row), rowOf(path->row, int(first.size()), int(last.size()), m_tablet).isLast, now);
    }
}

void BVEconomicDayCard::prepareForReuse() {
    kit::CollectionViewCell::prepareForReuse();
    m_tableView->reloadData();
}

BVEconomicDayCard::Row BVEconomicDayCard::rowOf(int row, int dataCount, int eventCount, bool tablet) {
    const DayCardHeights& h = tablet ? kTabletCard : kPhoneCard;
    const int count = dataCount + eventCount;
    if (row == 0) return {QStringLiteral("HeaderCell"), h.header, count == 1};
    if (row == dataCount) {
        const bool single = eventCount == 1;
        return {QStringLiteral("FooterCell"), h.footer + (single ? h.lastMargin : 0), single};
    }
    const bool last = row + 1 == count;
    return {tablet ? QStringLiteral("ItemCell") : QStringLiteral("cell"), h.item + (last ? h.lastMargin : 0), last};
}

double BVEconomicDayCard::itemHeight(int dataCount, int eventCount, bool tablet) {
    const DayCardHeights& h = tablet ? kTabletCard : kPhoneCard;
    if (dataCount > 0 && eventCount > 0) return h.base + h.first + h.footer + h.item * (dataCount - 1) + h.item * (eventCount - 1);
    if (dataCount > 0) return h.base + h.first + h.item * (dataCount - 1);
    return h.base + h.first + h.item * (eventCount - 1);
}

kit::TableViewCell* BVEconomicDayCard::cellForRow(kit::TableView* view, kit::IndexPath path) {
    const Row row = rowOf(path.row, int(m_firstList.size()), int(m_lastList.size()), m_tablet);
    auto* cell = qobject_cast<BVEconomicEventRowCell*>(view->dequeueReusableCell(row.identifier, path));
    if (cell && path.row < m_allList.size())
        cell->configure(m_allList.at(path.row), row.isLast, BVCalendarManager::shared().clock().secondsSinceEpoch());
    return cell;
}

std::optional<double> BVEconomicDayCard::heightForRow(kit::TableView*, kit::IndexPath path) {
    return scaledToWidth(rowOf(path.row, int(m_firstList.size()), int(m_lastList.size()), m_tablet).height);
}

void BVEconomicDayCard::didSelectRow(kit::TableView*, kit::IndexPath path) {
    if (path.row >= m_allList.size()) return;
    kit::ViewController* owner = owningViewController(this);
    appNavigator().open(calendarDetailRoute(QString::number(m_allList.at(path.row).id)), owner ? owner->navigationController() : nullptr);
}

#include "moc_BVEconomicDayCard.cpp"
