#pragma once

#include "base/screen/BVBaseListController.h"

#include <memory>
#include <type_traits>

class BVRefreshViewModel;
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
    kit::TableView* tableView_ = nullptr;
};

// The base of table list screens with a paged view model of type VM, made on first use with its
// plain constructor and kept for the screen's life.
template <class VM>
class BVBaseTableViewController : public BVBaseTableControllerCore {
    static_assert(std::is_base_of_v<BVRefreshViewModel, VM>, "a list screen's view model is a BVRefreshViewModel");

public:
    using BVBaseTableControllerCore::BVBaseTableControllerCore;

    VM& viewModel() {
        if (!viewModel_) {
            viewModel_ = std::make_shared<VM>();
            followViewModel(*viewModel_);
        }
        return *viewModel_;
    }

protected:
    BVRefreshViewModel& refreshViewModel() override { return viewModel(); }

private:
    std::shared_ptr<VM> viewModel_;
};
