#include "shell/dev/BVDemoScrollableViewController.h"

#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "foundation/palette/TextColors.h"

struct BVDemoScrollableViewController::Rows : kit::TableViewDataSource {
    int numberOfRows(kit::TableView*, int) override { return 100; }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        auto* cell = table->dequeueReusableCell(QStringLiteral("cell"), path);
        cell->textLabel()->setText(QStringLiteral("Row %1").arg(path.row));
        kit::themeTextColor(cell->textLabel(), GlobalPicker::themeTextPrimary());
        return cell;
    }
};

BVDemoScrollableViewController::BVDemoScrollableViewController() : m_rows(std::make_unique<Rows>()) {}
BVDemoScrollableViewController::~BVDemoScrollableViewController() = default;

kit::ScrollView* BVDemoScrollableViewController::trackedScrollView() const { return m_table; }

void BVDemoScrollableViewController::viewDidLoad() {
    BVDemoSheetViewController::viewDidLoad();
    m_table = new kit::TableView;
    m_table->registerCell<kit::TableViewCell>(QStringLiteral("cell"));
    m_table->setDataSource(m_rows.get());
    m_table->setBackgroundColor(Qt::transparent);
    view()->addSubview(m_table);
    m_table->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

#include "moc_BVDemoScrollableViewController.cpp"
