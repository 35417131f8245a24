#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <functional>
#include <memory>

namespace kit {
class TableView;
}

// The bottom sheet of the two order types.
class BVTradeConfigTypeViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    bool isClose = false;
    int buyType = 0;
    std::function<void(int)> callBack;

    // Height of each entry: the closed market entry is taller by its notice.
    static double rowHeight(int index, bool closed);
    // The name of order type `type` (1 market, any other pending), in the interface language.
    static QString typeTitle(int type);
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
