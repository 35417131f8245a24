#pragma once

#include "account/rebates/BVRebateListViewModels.h"
#include "base/screen/BVBaseTableViewController.h"
#include "kit/list/TableViewDataSource.h"
#include "sys/JSON.h"

#include <QList>
#include <QStringList>

namespace kit {
class Label;
}

// What the two lists of the rebates page share: a card of column titles over one card of rows, a
// tap opening the row's route. They live inside the rebates page (no bar of their own).
class BVRebateTableCore : public BVBaseTableControllerCore, protected kit::TableViewDataSource, protected kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVRebateTableCore(QObject* parent = nullptr);
    ~BVRebateTableCore() override;
    const QList<sys::JSON>& rows() const { return m_rows; }
    // The amount a shown row reads, or nullptr while the row is not on screen.
    kit::Label* shownAmount(int row);
    // The texts a shown row reads, leading to trailing as written (empty while it is not on screen).
    QStringList shownTexts(int row);
    // Rows pushed from outside (a first page fetched after a transfer).
    rx::PublishSubject<QList<sys::JSON>>& historyList() { return m_historyList; }

    struct Row {
        QString leading;
        QString amount;
        QString time;
        bool voided = false;
        // The amount's colour, the same in both themes; a voided amount is the text colour at half.
        QColor amountColor;
    };
    virtual Row rowAt(const sys::JSON& json) const = 0;
    virtual QString routeAt(const sys::JSON& json) const = 0;

    // How a list draws its rows and its card of column titles.
    struct Look {
        const char* leadingTitle;
        const char* middleTitle;  // none for a list without a middle column
        const char* trailingTitle;
        double titleTrailingInset;  // design length, inside the title card
        double rowHeight;           // points
        bool amountInMiddle;        // else at the leading side, the row's leading text left out
        bool arrow;                 // a disclosure arrow at the trailing side
        double amountFont;
        // The loading cover only over a first load or a retry (the blocking tracker), not over a
        // pull-down or a further page.
        bool coversFirstLoadOnly = false;
    };
    virtual const Look& look() const = 0;

protected:
    void setupUI() override;
    void bindRows(BVRebatePagedViewModel& viewModel);
    void openRow(int row);
    int itemCount() override { return int(m_rows.size()); }
    int numberOfRows(kit::TableView*, int) override { return int(m_rows.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForHeader(kit::TableView*, int) override;
    // Each time asked, so that a turned screen rescales the rows.
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    kit::View* viewForHeader(kit::TableView*, int) override;

private:
    QList<sys::JSON> m_rows;
    rx::PublishSubject<QList<sys::JSON>> m_historyList;
};

// The rebates a friend's trades earned; a row opens the friend's trade ("bv://account/earnings/detail"),
// and a long press previews it.
class BVEarningsViewController : public BVPagedListScreen<BVRebateTableCore, BVEarningsViewModel> {
    Q_OBJECT
public:
    explicit BVEarningsViewController(QObject* parent = nullptr);
    Row rowAt(const sys::JSON& json) const override;
    QString routeAt(const sys::JSON& json) const override;
    const Look& look() const override;

protected:
    void viewDidLoad() override;
    std::optional<kit::ContextMenuConfiguration> contextMenu(kit::TableView*, kit::IndexPath path) override;
    void willPerformPreviewAction(kit::TableView*, const kit::ContextMenuConfiguration& menu) override;
};

// The commission transfers; a row opens its detail ("bv://account/commission/detail").
class BVCommissionViewController : public BVPagedListScreen<BVRebateTableCore, BVCommissionDetailViewModel> {
    Q_OBJECT
public:
    explicit BVCommissionViewController(QObject* parent = nullptr);
    Row rowAt(const sys::JSON& json) const override;
    QString routeAt(const sys::JSON& json) const override;
    const Look& look() const override;

protected:
    void viewDidLoad() override;
};
