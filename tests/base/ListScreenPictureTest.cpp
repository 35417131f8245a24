/*
 * Puts a records list into four states (empty, failed and loaded on the table screen, failed on
 * the collection screen) and checks what the window and its picture show. Each state is a pair of
 * functions added to one sheet: the first makes a fresh screen, sets it as the window's root and
 * only then drives its view model, the second checks the result. No request is made, as the states
 * come from events sent to the model's footer and error inputs or from a row count set by hand.
 * The sheet is rendered once, after the last state has been added.
 */
#include "Pictures.h"
#include "base/model/BVListRefresh.h"
#include "base/text/AppFont.h"
#include "base/model/BVRefreshViewModel.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/BVBaseCollectionController.h"
#include "base/screen/BVBaseTableViewController.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <gtest/gtest.h>

namespace {

// Row 0 gives "#1040" with "+50.00 USD", row 1 "#1041" with "+100.00 USD". No two rows share a
// text, so a label looked up by its text stands for one row. The cells and the checks both build
// the text here, so its spacing can change without breaking the lookup.
QString rowText(int row) { return QStringLiteral("Deposit  #%1    +%2.00 USD").arg(1040 + row).arg(50 * (row + 1)); }

// The count is plain data that notifies nobody, so a change shows only after the table is
// reloaded, as showRows does.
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
        // The table hangs from the bar's bottom edge, not the top of the view; expectUnderTitle
        // relies on this when it compares label tops with the bar's height.
        tableView()->makeConstraints([this](kit::ConstraintMaker& make) {
            make.top().equalTo(xNavBar()->anchors().bottom());
            make.leading().trailing().bottom().equalToSuperview();
        });
        tableView()->registerCell<kit::TableViewCell>(QStringLiteral("Row"));
        // The loaded state checks the distance between two rows with this same expression, so
        // change both together.
        tableView()->setRowHeight(scaledToWidth(56));
        tableView()->setDataSource(this);
    }
    int numberOfRows(kit::TableView*, int) override { return viewModel().rows; }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        auto* cell = table->dequeueReusableCell(QStringLiteral("Row"), path);
        // A clear cell lets the page's colour through, which expectUnderTitle samples near the
        // window's bottom edge, where a row may lie.
        cell->setBackgroundColor(Qt::transparent);
        kit::Label* label = cell->textLabel();
        label->setText(rowText(path.row));
        label->setFont(appFont(scaledToWidth(14)));
        // The colour is picked for the theme in force when the cell is filled.
        label->setTextColor(GlobalPicker::themeTextPrimary().at(kit::Theme::index()));
        return cell;
    }

public:
    // The count is set before the reload, because the reload asks numberOfRows for it.
    void showRows(int count) {
        viewModel().rows = count;
        tableView()->reloadData();
    }
};

// The same records on the collection list screen, whose failure is a text and an image.
class RecordsGridScreen : public BVBaseCollectionController<RecordsModel> {
protected:
    // There is no data source and no registered cell, since the one state that uses this screen
    // has no items to show.
    void setupUI() override {
        setTitle(QStringLiteral("Deposit records"));
        view()->addSubview(collectionView());
        collectionView()->makeConstraints([this](kit::ConstraintMaker& make) {
            make.top().equalTo(xNavBar()->anchors().bottom());
            make.leading().trailing().bottom().equalToSuperview();
        });
    }
};

// The bar's title and each of `texts` shown whole, the texts below the bar, on the page's colour.
void expectUnderTitle(kit::Window& window, const QImage& picture, const QStringList& texts) {
    basetest::expectShownWhole(window, QStringLiteral("Deposit records"));
    for (const QString& text : texts) {
        basetest::expectShownWhole(window, text);
        // The check above already covers a text that is not shown; this guard only keeps a null
        // label from being measured.
        if (kit::Label* label = basetest::shownLabel(&window, text)) {
            EXPECT_GE(basetest::frameInWindow(label).top(), navigationBarTotalHeight()) << text.toStdString();
        }
    }
    // The sample point is 2 in from the left and 2 up from the bottom, so (2, 798) in a window 800
    // high, away from the texts.
    basetest::expectColourAt(picture, {2, window.bounds().height() - 2}, GlobalPicker::themeBackgroundPage().at(kit::Theme::index()),
                             "the page");
}

} // namespace

TEST(Pictures, BaseListScreenEmptyFailedAndLoaded) {
    basetest::PictureSheet sheet{QStringLiteral("list-screen"), {}};
    // An empty first page: the view model hides the footer, as paged view models do.
    sheet.states.push_back({[](kit::Window& window) {
                                auto* screen = new RecordsScreen;
                                window.setRootViewController(screen);
                                screen->viewModel().refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
                            },
                            [](kit::Window& window, const QImage& picture) {
                                expectUnderTitle(window, picture, {QStringLiteral("No data")});
                                // The second text holds an ellipsis, three bytes in UTF-8, so the
                                // strings go through fromUtf8; read as Latin-1 it would become
                                // three wrong characters.
                                for (const char* footer : {"Pull up to load more", "Loading …", "No more"})
                                    EXPECT_EQ(basetest::shownLabel(&window, QString::fromUtf8(footer)), nullptr) << footer;
                            }});
    sheet.states.push_back({[](kit::Window& window) {
                                auto* screen = new RecordsScreen;
                                window.setRootViewController(screen);
                                // The error goes straight into the tracker with no load running
                                // and no rows, which makes the list failed and not empty.
                                screen->viewModel().error.onError(rx::Error{QStringLiteral("picture"), 500, {}, {}});
                            },
                            [](kit::Window& window, const QImage& picture) {
                                expectUnderTitle(window, picture, {QStringLiteral("Loading failed"), QStringLiteral("Retry")});
                                EXPECT_EQ(basetest::shownLabel(&window, QStringLiteral("No data")), nullptr);
                            }});
    sheet.states.push_back({[](kit::Window& window) {
                                auto* screen = new RecordsScreen;
                                window.setRootViewController(screen);
                                // Only the first two of the fourteen rows are checked, since later
                                // ones may be cut off by the window's edge and not be shown whole.
                                screen->showRows(14);
                            },
                            [](kit::Window& window, const QImage& picture) { // the rows from the bar down, each at its height
                                expectUnderTitle(window, picture, {rowText(0), rowText(1)});
                                kit::Label* first = basetest::shownLabel(&window, rowText(0));
                                kit::Label* second = basetest::shownLabel(&window, rowText(1));
                                if (first && second) {
                                    // Both labels sit at the same place in their cells, so the gap
                                    // between their tops is one row height. The half unit allows
                                    // for rounding of the scaled height.
                                    EXPECT_NEAR(basetest::frameInWindow(second).top() - basetest::frameInWindow(first).top(), scaledToWidth(56), 0.5);
                                }
                                EXPECT_EQ(basetest::shownLabel(&window, QStringLiteral("No data")), nullptr);
                            }});
    sheet.states.push_back({[](kit::Window& window) {
                                auto* screen = new RecordsGridScreen;
                                window.setRootViewController(screen);
                                screen->viewModel().error.onError(rx::Error{QStringLiteral("picture"), 500, {}, {}});
                            },
                            [](kit::Window& window, const QImage& picture) {
                                expectUnderTitle(window, picture, {QStringLiteral("Loading failed, tap the screen to retry!")});
                            }});
    sheet.render();
}
