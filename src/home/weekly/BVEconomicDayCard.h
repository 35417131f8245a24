#pragma once

#include "home/calendar/BVCalendarDataModel.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/list/TableViewDataSource.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class BVEconomicEventsViewModel;
namespace kit {
class TableView;
class VisibleWindow;
} // namespace kit

// One day of the week: a table that never scrolls, the day's releases first and its events after
// them. Row 0 carries the day's heading with the first record, the first event row of a day with
// releases the events' heading; every other record has a plain row. A tap opens the record's detail.
// The table covers only the part of the card on screen, so that it makes cells for those rows; once
// the list is idle, a card on screen makes the cells of a screen of its rows past that part ahead,
// which its table keeps as spares, so that a later step of the list (or a later day handed the card)
// takes them rather than making them in its frame.
class BVEconomicDayCard : public kit::CollectionViewCell, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    ~BVEconomicDayCard() override;
    void configure(const QList<BVCalendarDataModel>& first, const QList<BVCalendarDataModel>& last);
    // Takes the day's records again: with as many of each kind as before the rows keep their cells
    // and heights, and only a row on screen whose record changed shows it anew (a reminder marked);
    // otherwise as configure.
    void update(const QList<BVCalendarDataModel>& first, const QList<BVCalendarDataModel>& last);
    void prepareForReuse() override;
    void layoutSubviews() override;

    kit::TableView* tableView() const { return m_tableView; }
    const QList<BVCalendarDataModel>& allList() const { return m_allList; }
    // The reuse identifier, height and last-row flag of row `row` of a day of `dataCount` releases and
    // `eventCount` events.
    struct Row {
        QString identifier;
        double height; // design length
        bool isLast;
    };
    static Row rowOf(int row, int dataCount, int eventCount, bool tablet);
    // The card's height (design length) for a day of `dataCount` releases and `eventCount` events.
    static double itemHeight(int dataCount, int eventCount, bool tablet);

    int numberOfRows(kit::TableView*, int) override { return int(m_allList.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* view, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath path) override;
    void didSelectRow(kit::TableView* view, kit::IndexPath path) override;

protected:
    BVEconomicDayCard(bool tablet, const QString& identifier);

private:
    void followVisibleWindow();
    int rowCellsAhead() const;
    void makeRowsAhead();
    double rowsHeight();

    // The rows' height at the scale it was added up at.
    struct RowsHeight {
        double scale;
        double height;
    };

    bool m_tablet;
    std::unique_ptr<kit::VisibleWindow> m_window;
    kit::TableView* m_tableView;
    QList<BVCalendarDataModel> m_firstList;
    QList<BVCalendarDataModel> m_lastList;
    QList<BVCalendarDataModel> m_allList;
    std::optional<RowsHeight> m_rowsHeight;
    // Whether the rows ahead of the day handed the card are still to be made, are on their way, or
    // were made (once a day: the spares they leave serve its later steps).
    enum class RowsAhead { wanted, pending, made };
    RowsAhead m_aheadState = RowsAhead::wanted;
};

class BVEconomicEventsCell : public BVEconomicDayCard {
    Q_OBJECT
public:
    explicit BVEconomicEventsCell(const QString& identifier = QStringLiteral("Cell")) : BVEconomicDayCard(false, identifier) {}
};
class BVEconomicEventsForiPadCell : public BVEconomicDayCard {
    Q_OBJECT
public:
    explicit BVEconomicEventsForiPadCell(const QString& identifier = QStringLiteral("Cell")) : BVEconomicDayCard(true, identifier) {}
};
