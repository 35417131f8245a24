#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/View.h"
#include "kit/controller/ViewController.h"
#include "kit/list/TableViewCell.h"
#include "rx/BehaviorRelay.h"

#include <functional>
#include <optional>

namespace kit {
class Label;
class ImageView;
class TableView;
}

// The order-type row of the order form: shows market or pending and opens the choice. The first
// pending choice, and the first closed market, open an explanation of pending orders once per
// installation.
class BVTradeConfigTypeView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeConfigTypeView(QWidget* parent = nullptr);
    ~BVTradeConfigTypeView() override;

    rx::BehaviorRelay<std::optional<int>> buyType{std::nullopt};  // the user's pick: 1 market, 2 pending
    rx::BehaviorRelay<int> psuhType{1};                           // the type shown
    rx::BehaviorRelay<bool> isClosed{false};

    kit::Label* valueLabel() const { return m_value; }
    // A tap on the row: the sheet of the two types, from the row's screen.
    void openSheet();

private:
    void explainPendingOrders();
    kit::Label* m_value = nullptr;
    bool m_explainedPick = false;
    bool m_explainedClosed = false;
};

// The bottom sheet of the two order types.
class BVTradeConfigTypeViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    bool isClose = false;
    int buyType = 0;
    std::function<void(int)> callBack;

    // Height of each entry: the closed market entry is taller by its notice.
    static double rowHeight(int index, bool closed);
    // The pick of entry `index`; ignored for the closed market entry.
    void pick(int index);
    kit::TableView* tableView() const { return m_table; }

    BVPanModalFormHeight longForm() const override;
    kit::ScrollView* trackedScrollView() const override;
    bool showsIndicator() const override { return false; }
    bool allowsDragToDismiss() const override { return true; }

protected:
    void viewDidLoad() override;

private:
    kit::TableView* m_table = nullptr;
    struct Rows;
    std::shared_ptr<Rows> m_rows;
};
