#include "shell/dev/BVPanModalDemoViewController.h"

#include "base/sheet/BVPanModal.h"
#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "shell/dev/BVDemoBlurViewController.h"
#include "shell/dev/BVDemoFixedHeightViewController.h"
#include "shell/dev/BVDemoIntrinsicViewController.h"
#include "shell/dev/BVDemoKeyboardViewController.h"
#include "shell/dev/BVDemoNoDragViewController.h"
#include "shell/dev/BVDemoRuntimeAPIViewController.h"
#include "shell/dev/BVDemoScrollableViewController.h"
#include "shell/dev/BVDemoThreeFormsViewController.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

struct Sample {
    const char* title;
    kit::ViewController* (*make)();
};

template <class T>
kit::ViewController* make() {
    return new T;
}

const Sample samples[] = {
    {"固定高度 .content(300)（默认值：圆角20/无指示器）", &make<BVDemoFixedHeightViewController>},
    {"三档吸附 short/medium/long + 指示器", &make<BVDemoThreeFormsViewController>},
    {"tableView 100 行滚动联动", &make<BVDemoScrollableViewController>},
    {"intrinsic 自动高度（多行文本）", &make<BVDemoIntrinsicViewController>},
    {"键盘避让（isAutoHandleKeyboardEnabled = true）", &make<BVDemoKeyboardViewController>},
    {"系统模糊遮罩 + 禁点背景关闭", &make<BVDemoBlurViewController>},
    {"禁下拉关闭 allowsDragToDismiss = false", &make<BVDemoNoDragViewController>},
    {"运行时 API：切档 / 刷新布局", &make<BVDemoRuntimeAPIViewController>},
};

} // namespace

struct BVPanModalDemoViewController::Rows : kit::TableViewDataSource, kit::TableViewDelegate {
    BVPanModalDemoViewController* owner;
    explicit Rows(BVPanModalDemoViewController* o) : owner(o) {}
    int numberOfRows(kit::TableView*, int) override { return sampleCount(); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        auto* cell = table->dequeueReusableCell(QStringLiteral("cell"), path);
        cell->textLabel()->setText(BVDemoSheetViewController::text(QString::fromUtf8(samples[path.row].title)));
        cell->textLabel()->setFont(kit::systemFont(14));
        kit::themeTextColor(cell->textLabel(), GlobalPicker::themeTextPrimary());
        return cell;
    }
    void didSelectRow(kit::TableView* table, kit::IndexPath path) override {
        table->deselectRow(path, true);
        owner->presentSample(path.row);
    }
};

BVPanModalDemoViewController::BVPanModalDemoViewController() : m_rows(std::make_unique<Rows>(this)) {
    setTitle(QStringLiteral("BVPanModal Demo"));
}

BVPanModalDemoViewController::~BVPanModalDemoViewController() = default;

int BVPanModalDemoViewController::sampleCount() { return int(std::size(samples)); }

void BVPanModalDemoViewController::presentSample(int row) {
    if (row < 0 || row >= sampleCount()) return;
    presentPanModal(this, samples[row].make());
}

void BVPanModalDemoViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    m_table = new kit::TableView;
    m_table->registerCell<kit::TableViewCell>(QStringLiteral("cell"));
    m_table->setDataSource(m_rows.get());
    m_table->setTableDelegate(m_rows.get());
    m_table->setBackgroundColor(Qt::transparent);
    view()->addSubview(m_table);
    m_table->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

#include "moc_BVPanModalDemoViewController.cpp"
