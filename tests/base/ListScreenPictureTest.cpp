#include "Pictures.h"
#include "base/AppFont.h"
#include "base/BVRefreshViewModel.h"
#include "base/BaseNavigationBar.h"
#include "base/ScreenMetrics.h"
#include "base/screen/BVBaseCollectionController.h"
#include "base/screen/BVBaseTableViewController.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/theme/Theme.h"
#include "kit/window/Window.h"
#include "rx/Rx.h"

#include <gtest/gtest.h>

namespace {

class RecordsModel : public BVRefreshViewModel {
public:
    int rows = 0;
};

// A records list on the base table screen, below its bar.
class RecordsScreen : public BVBaseTableViewController<RecordsModel>, private kit::TableViewDataSource {
protected:
    void setupUI() override {
        setTitle(QStringLiteral("Deposit records"));
        view()->addSubview(tableView());
        tableView()->makeConstraints([this](kit::ConstraintMaker& make) {
            make.top().equalTo(xNavBar()->anchors().bottom());
            make.leading().trailing().bottom().equalToSuperview();
        });
        tableView()->registerCell<kit::TableViewCell>(QStringLiteral("Row"));
        tableView()->setRowHeight(scaledToWidth(56));
        tableView()->setDataSource(this);
    }
    int numberOfRows(kit::TableView*, int) override { return viewModel().rows; }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        auto* cell = table->dequeueReusableCell(QStringLiteral("Row"), path);
        cell->setBackgroundColor(Qt::transparent);
        kit::Label* label = cell->textLabel();
        label->setText(QStringLiteral("Deposit  #%1    +%2.00 USD").arg(1040 + path.row).arg(50 * (path.row + 1)));
        label->setFont(appFont(scaledToWidth(14)));
        label->setTextColor(GlobalPicker::themeTextPrimary().at(kit::Theme::index()));
        return cell;
    }

public:
    void showRows(int count) {
        viewModel().rows = count;
        tableView()->reloadData();
    }
};

// The same records on the collection list screen, whose failure is a text and an image.
class RecordsGridScreen : public BVBaseCollectionController<RecordsModel> {
protected:
    void setupUI() override {
        setTitle(QStringLiteral("Deposit records"));
        view()->addSubview(collectionView());
        collectionView()->makeConstraints([this](kit::ConstraintMaker& make) {
            make.top().equalTo(xNavBar()->anchors().bottom());
            make.leading().trailing().bottom().equalToSuperview();
        });
    }
};

} // namespace

TEST(Pictures, BaseListScreenEmptyFailedAndLoaded) {
    basetest::PictureSheet sheet{QStringLiteral("list-screen"), {}};
    // An empty first page: the view model hides the footer, as paged view models do.
    sheet.states.push_back([](kit::Window& window) {
        auto* screen = new RecordsScreen;
        window.setRootViewController(screen);
        screen->viewModel().refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
    });
    sheet.states.push_back([](kit::Window& window) {
        auto* screen = new RecordsScreen;
        window.setRootViewController(screen);
        screen->viewModel().error.onError(rx::Error{QStringLiteral("picture"), 500, {}, {}});
    });
    sheet.states.push_back([](kit::Window& window) {
        auto* screen = new RecordsScreen;
        window.setRootViewController(screen);
        screen->showRows(14);
    });
    sheet.states.push_back([](kit::Window& window) {
        auto* screen = new RecordsGridScreen;
        window.setRootViewController(screen);
        screen->viewModel().error.onError(rx::Error{QStringLiteral("picture"), 500, {}, {}});
    });
    sheet.render();
}
