#pragma once

#include "base/screen/BVBaseTableViewController.h"
#include "home/messages/BVSystemInfoModel.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/PublishRelay.h"

class BVMessageViewModel;
namespace kit {
class Button;
}

// The message centre: the user's messages as one card of rows, a clear-unread and a delete-all
// button in the bar, rows deleted by a swipe or from the long-press menu, a tap opening the
// message ("bv://account/system/detail?a=<recId>").
class BVMessageViewController : public BVBaseTableViewController<BVMessageViewModel>,
                                public kit::TableViewDataSource,
                                public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVMessageViewController(QObject* parent = nullptr);
    ~BVMessageViewController() override;

    const QList<BVSystemInfoModel>& list() const { return m_list; }
    kit::Button* navClearButton() const { return m_navClearButton; }
    kit::Button* navDeleteButton() const { return m_navDeleteButton; }
    void navDeleteAction();
    // The row's message goes at once; its delete is sent by its recId.
    void deleteRow(int row);
    // The rows' card: corners and hairline of a row among `count`.
    static unsigned rowCorners(int row, int count);
    static bool rowShowsLine(int row, int count);

    // Table.
    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;
    std::vector<kit::ContextualAction> trailingSwipeActions(kit::TableView*, kit::IndexPath path) override;
    void willBeginEditingRow(kit::TableView* table, kit::IndexPath path) override;
    void didEndEditingRow(kit::TableView* table, kit::IndexPath path) override;
    std::optional<kit::ContextMenuConfiguration> contextMenu(kit::TableView*, kit::IndexPath path) override;

protected:
    void viewDidLoad() override;
    void setupUI() override;
    void viewDidLayoutSubviews() override;

private:
    void bindViewModel();
    void openMessage(const QString& recId);

    kit::Button* m_navClearButton = nullptr;
    kit::Button* m_navDeleteButton = nullptr;
    QList<BVSystemInfoModel> m_list;
    rx::PublishRelay<rx::Unit> m_deleteAll;
    rx::PublishRelay<QString> m_deleteItem;
    rx::PublishRelay<QString> m_selectItem;
    rx::PublishRelay<rx::Unit> m_getData;
};
