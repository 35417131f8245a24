#include "shell/dev/BVDemoScrollableViewController.h"

#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"

struct BVDemoScrollableViewController::Rows : kit::TableViewDataSource {
    int numberOfRows(kit::TableView*, int) override { return 100; }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        auto* cell = table->dequeueReusableCell(QStringLiteral("cell"), path);
        cell->textLabel()->setText(QStringLiteral("Row %1").arg(path.row));
        kit::themeTextColor(cell->textLabel(), GlobalPicker::themeTextPrimary());
        return cell;
    }
};

BVDemoScrollableViewController::BVDemoScrollableViewController() : rows_(std::make_unique<Rows>()) {}
BVDemoScrollableViewController::~BVDemoScrollableViewController() = default;

kit::ScrollView* BVDemoScrollableViewController::trackedScrollView() const { return table_; }

void BVDemoScrollableViewController::viewDidLoad() {
    BVDemoSheetViewController::viewDidLoad();
    table_ = new kit::TableView;
    table_->registerCell<kit::TableViewCell>(QStringLiteral("cell"));
    table_->setDataSource(rows_.get());
    table_->setBackgroundColor(Qt::transparent);
    view()->addSubview(table_);
    table_->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}
