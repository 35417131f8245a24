#pragma once

#include "account/funds/BVFundsDetailModel.h"
#include "account/records/BVDepositRecordModel.h"
#include "account/records/BVWithdrawalRecordModel.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <optional>
#include <utility>

namespace kit {
class ImageView;
class Label;
class PanGestureRecognizer;
class ScrollView;
class TableView;
} // namespace kit

// One row of a records day card: the method's logo, its name, the time, the amount and the state.
class BVDepositRecordTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVDepositRecordTableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    void configure(const BVDepositRecordModel& record);
    void configure(const BVFundsDetailModel& fundsRecord);
    void configure(const BVWithdrawalRecordModel& record);

    // The state's source text of a deposit or a withdrawal order.
    static QString stateText(const QString& status, bool withdrawal = false);
    // The state's colour: credited green, failed red, waiting yellow, cancelled grey.
    static QColor stateColor(const QString& status);
    // A withdrawal's title: the method, then "-" and the bank, or else the network, when there is one.
    static QString withdrawalTitle(const BVWithdrawalRecordModel& record);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* valueLabel() const { return m_valueLabel; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::Label* stateLabel() const { return m_stateLabel; }
    kit::ImageView* couponImageView() const { return m_couponImageView; }
    kit::ImageView* showImageView() const { return m_showImageView; }
    // The day card's last row rounds its bottom corners as the card does.
    void setEndsCard(bool ends);
    void layoutSubviews() override;

private:
    void configureOrder(const QString& logo, const QString& title, const QString& price, const QString& status, const QString& createtime,
                        bool withdrawal);
    kit::ImageView* m_showImageView;
    kit::ImageView* m_couponImageView;
    kit::Label* m_titleLabel;
    kit::Label* m_valueLabel;
    kit::Label* m_timeLabel;
    kit::Label* m_stateLabel;
};

// Told that the user deleted the order at `row` of the deposit day card of item `section`.
class BVDepositRecordCellDelegate {
public:
    virtual ~BVDepositRecordCellDelegate() = default;
    virtual void depositRecordCellDidDelete(int section, int row) = 0;
};

// A day of the deposit or withdrawal records page: the date over the day's rows, shown while the
// day is open. Kind 0 rows are deposit orders and kind 3 withdrawal orders: a tap opens the order's
// detail, a long press previews it, and a cancelled order swipes away (a full swipe deletes at
// once); kinds 1 and 2 are activity bonuses and commission transfers, which open the funds
// record's detail.
class BVDepositRecordCell : public kit::CollectionViewCell, private kit::TableViewDataSource, private kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVDepositRecordCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    ~BVDepositRecordCell() override;

    BVDepositRecordCellDelegate* delegate = nullptr;
    int sectionIndex = 0;  // the list section the page shows the day in
    int tag = 0;   // the day's item index in the page's list
    int type = 0;  // 0 deposit orders, 1 activity bonuses, 2 commission transfers, 3 withdrawal orders

    void configure(bool isSelect, const QString& date, const QList<BVDepositRecordModel>& list, int kind, kit::ScrollView* otherScrollView);
    void configure(bool isSelect, const QString& date, const QList<BVFundsDetailModel>& list2, int kind, kit::ScrollView* otherScrollView);
    void configure(bool isSelect, const QString& date, const QList<BVWithdrawalRecordModel>& list3, kit::ScrollView* otherScrollView);

    // The detail route of a deposit order and of a funds record, the id percent-encoded.
    static QString depositDetailRoute(const QString& id);
    static QString otherDetailRoute(const QString& id);
    static QString withdrawalDetailRoute(const QString& id);

    // Whether a swipe that has moved by `translation` is the row's, under a row that can be
    // deleted: leftward and mainly sideways (twice as far across as up or down). The pager's own
    // pan waits for this to fail, so any other swipe turns the page.
    static bool takesSwipe(QPointF translation, bool deletable);
    // A swipe twice as far up or down as across, or more, counts as vertical.
    static bool mainlyVertical(QPointF translation);
    // A distance as the console writes it: 30 as "30.0", 12.5 as "12.5".
    static QString distanceText(double points);
    kit::PanGestureRecognizer* swipeGuard() const { return m_swipeGuard; }

    kit::TableView* showTableView() const { return m_table; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::ImageView* arrowImageView() const { return m_arrowImageView; }
    const QList<BVDepositRecordModel>& list() const { return m_list; }
    const QList<BVWithdrawalRecordModel>& list3() const { return m_list3; }
    void layoutSubviews() override;

private:
    int numberOfRows(kit::TableView*, int) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    void didSelectRow(kit::TableView*, kit::IndexPath) override;
    std::vector<kit::ContextualAction> trailingSwipeActions(kit::TableView*, kit::IndexPath) override;
    std::optional<kit::ContextMenuConfiguration> contextMenu(kit::TableView*, kit::IndexPath) override;
    void willPerformPreviewAction(kit::TableView*, const kit::ContextMenuConfiguration&) override;

    void setDay(bool isSelect, const QString& date);
    // Takes `list` as the day's orders in place of `shown`: rows on screen for as many orders stay,
    // and only those whose order changed are configured again; another count reloads the table.
    template <class Record>
    void takeOrders(QList<Record>& shown, const QList<Record>& list);
    // Makes `outer`'s pan wait for this card's swipe guard to fail.
    void waitForSwipe(kit::ScrollView* outer);
    bool guardBegins(kit::PanGestureRecognizer* pan) const;
    void deleteRow(int row);
    QString routeFor(int row) const;
    void openRoute(const QString& route);

    kit::Label* m_timeLabel;
    kit::ImageView* m_arrowImageView;
    kit::View* m_lineView;
    kit::TableView* m_table;
    kit::PanGestureRecognizer* m_swipeGuard;
    // The day the header shows, once it shows one.
    std::optional<std::pair<bool, QString>> m_day;
    QList<BVDepositRecordModel> m_list;
    QList<BVFundsDetailModel> m_list2;
    QList<BVWithdrawalRecordModel> m_list3;
    int rowCount() const;
    // The id and status of the order at `row` (kinds 0 and 3), empty outside the list.
    std::pair<QString, QString> order(int row) const;
    QPointer<kit::ScrollView> m_otherScrollView;
    bool m_toldWaiting = false;  // the console has said that an outer list waits for the guard
};
