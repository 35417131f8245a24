#pragma once

#include "base/screen/BVBaseListController.h"

namespace kit {
class TableView;
}

// The list screen over a table: a plain table on the page colour. After a failure with no rows
// the empty state shows the list failure view, whose retry button retries; a tap elsewhere on
// the empty state only puts the keyboard away.
class BVBaseTableControllerCore : public BVBaseListController {
    Q_OBJECT
public:
    explicit BVBaseTableControllerCore(QObject* parent = nullptr);
    ~BVBaseTableControllerCore() override;

    // Made on first use.
    kit::TableView* tableView();

protected:
    kit::ScrollView* listView() override;
    int itemCount() override;
    kit::View* emptyCustomView(kit::ScrollView*) override;
    void emptyStateTapped(kit::ScrollView*, kit::View*) override;

private:
    kit::TableView* m_tableView = nullptr;
};

// The base of table list screens with a paged view model of type VM.
template <class VM>
using BVBaseTableViewController = BVPagedListScreen<BVBaseTableControllerCore, VM>;
