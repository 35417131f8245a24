#pragma once

#include "kit/controller/ViewController.h"

#include <memory>

namespace kit {
class TableView;
}

// A developer screen: eight rows, each presenting one bottom-sheet sample over the list.
class BVPanModalDemoViewController : public kit::ViewController {
    Q_OBJECT
public:
    BVPanModalDemoViewController();
    ~BVPanModalDemoViewController() override;

    static int sampleCount();
    // Presents sample `row` as a sheet.
    void presentSample(int row);
    kit::TableView* tableView() const { return m_table; }

protected:
    void viewDidLoad() override;

private:
    struct Rows;
    std::unique_ptr<Rows> m_rows;
    kit::TableView* m_table = nullptr;
};
