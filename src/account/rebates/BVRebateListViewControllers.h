#pragma once

#include "account/rebates/BVRebateListViewModels.h"
#include "base/screen/BVBaseTableViewController.h"
#include "kit/list/TableViewDataSource.h"
#include "sys/JSON.h"

#include <QList>

namespace kit {
class Label;
}

// What the two lists of the rebates page share: one card of rows, each with a title, an amount
// and a time, a tap opening the row's route. They live inside the rebates page (no bar of their own).
class BVRebateTableCore : public BVBaseTableControllerCore, protected kit::TableViewDataSource, protected kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVRebateTableCore(QObject* parent = nullptr);
    ~BVRebateTableCore() override;
    const QList<sys::JSON>& rows() const { return m_rows; }
    // The amount a shown row reads, or nullptr while the row is not on screen.
    kit::Label* shownAmount(int row);
    // Rows pushed from outside (a first page fetched after a transfer).
    rx::PublishSubject<QList<sys::JSON>>& historyList() { return m_historyList; }

    struct Row {
        QString title;
        QString amount;
        QString time;
        bool voided = false;
        // The amount's colour, the same in both themes; a voided amount is the text colour at half.
        QColor amountColor;
    };
    virtual Row rowAt(const sys::JSON& json) const = 0;
    virtual QString routeAt(const sys::JSON& json) const = 0;

protected:
    void setupUI() override;
    void bindRows(BVRebatePagedViewModel& viewModel);
    int itemCount() override { return int(m_rows.size()); }
    int numberOfRows(kit::TableView*, int) override { return int(m_rows.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;

private:
    QList<sys::JSON> m_rows;
    rx::PublishSubject<QList<sys::JSON>> m_historyList;
};

// The rebates a friend's trades earned; a row opens the friend's trade ("bv://account/earnings/detail").
class BVEarningsViewController : public BVPagedListScreen<BVRebateTableCore, BVEarningsViewModel> {
    Q_OBJECT
public:
    explicit BVEarningsViewController(QObject* parent = nullptr);
    Row rowAt(const sys::JSON& json) const override;
    QString routeAt(const sys::JSON& json) const override;

protected:
    void viewDidLoad() override;
};

// The commission transfers; a row opens its detail ("bv://account/commission/detail").
class BVCommissionViewController : public BVPagedListScreen<BVRebateTableCore, BVCommissionDetailViewModel> {
    Q_OBJECT
public:
    explicit BVCommissionViewController(QObject* parent = nullptr);
    Row rowAt(const sys::JSON& json) const override;
    QString routeAt(const sys::JSON& json) const override;

protected:
    void viewDidLoad() override;
};
