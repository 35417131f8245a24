#pragma once

#include "shell/dev/BVDemoSheetViewController.h"

#include <memory>

namespace kit {
class TableView;
}

// A list of a hundred rows whose scrolling hands over to the sheet at its top.
class BVDemoScrollableViewController : public BVDemoSheetViewController {
    Q_OBJECT
public:
    BVDemoScrollableViewController();
    ~BVDemoScrollableViewController() override;
    kit::ScrollView* trackedScrollView() const override;
    BVPanModalFormHeight shortForm() const override { return BVPanModalFormHeight::content(320); }
    BVPanModalFormHeight longForm() const override { return BVPanModalFormHeight::belowTop(60); }

protected:
    void viewDidLoad() override;

private:
    struct Rows;
    std::unique_ptr<Rows> m_rows;
    kit::TableView* m_table = nullptr;
};
