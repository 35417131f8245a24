// The views of the watchlist's add and edit screens: the search bar's text, the recent searches,
// the region strip, the add row's star and the edit bar.
#include "base/text/AppFont.h"
#include "base/screen/BVTradeSearchNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/image/ImageView.h"
#include "rx/Rx.h"
#include "support/Keys.h"
#include "support/VirtualTime.h"
#include "sys/NotificationCenter.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/watchlist/BVSearchHistory.h"
#include "trade/watchlist/BVTradeAddCountryView.h"
#include "trade/watchlist/BVTradeAddHistoryView.h"
#include "trade/watchlist/BVTradeAddTableViewCell.h"
#include "trade/watchlist/BVTradeEditBottomView.h"
#include "trade/watchlist/BVTradeEditConfirmViewController.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "support/WindowTest.h"
#include "base/keys/BVBaseNotificationNames.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <cmath>

using namespace std::chrono_literals;

namespace {

struct SearchBarTyping : testing::Test {
    bvtest::VirtualTime time;
    BVTradeSearchNavigationBar bar;
    QStringList published;
    rx::DisposeBag bag;
    void SetUp() override {
        bag.insert(bar.searchText.asObservable().skip(1).subscribe([this](const QString& t) { published.append(t); }));
    }
    // The box's text replaced by keys: all of it chosen, then typed over.
    void type(const QString& text) {
        QLineEdit* box = bar.searchView()->textField()->lineEdit();
        bvtest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        bvtest::keyClicks(box, text);
    }
};

TEST_F(SearchBarTyping, TextSettlesFor300MsAndAHistoryPickGoesAtOnce) {
    time.scheduler->advanceBy(300ms);
    EXPECT_EQ(published, QStringList{""}) << "the empty start, once, 300 ms after the bar was made";
    type("g");
    type("go");
    type(" gold ");
    time.scheduler->advanceBy(299ms);
    EXPECT_EQ(published.size(), 1);
    time.scheduler->advanceBy(1ms);
    EXPECT_EQ(published, (QStringList{"", " gold "})) << "one value for the burst, blanks kept";
    type(" gold x");
    type(" gold ");
    time.scheduler->advanceBy(300ms);
    EXPECT_EQ(published.size(), 2) << "back to the published text: nothing new";

    sys::NotificationCenter::defaultCenter().post(BVNotificationName::historySearchClick, {}, {{QStringLiteral("value"), "oil"}});
    EXPECT_EQ(published.last(), "oil");
    EXPECT_EQ(bar.searchView()->textField()->text(), "oil");
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::historySearchClick, {}, {{QStringLiteral("value"), 7}});
    EXPECT_EQ(published.last(), "");
    EXPECT_EQ(bar.searchView()->textField()->text(), "");
}

TEST_F(SearchBarTyping, APickWhileTheBoxsTextRestsIsNotUndoneWhenTheWaitEnds) {
    type("go");
    time.scheduler->advanceBy(100ms);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::historySearchClick, {}, {{QStringLiteral("value"), "oil"}});
    time.scheduler->advanceBy(300ms);
    EXPECT_EQ(bar.searchText.value(), "oil");
    EXPECT_FALSE(published.contains("go"));
    EXPECT_FALSE(published.contains("")) << "nor does the empty start";
}

TEST(SearchHistory, NewestFirstTenAtMostAndAPresentTextStaysWhereItIs) {
    BVUserDefaults::set(QVariantList{"a", 3}, BVUserDefaultsKey::searchHistory);
    EXPECT_TRUE(BVSearchHistory::stored().isEmpty()) << "a list holding more than texts reads as empty";
    BVSearchHistory::remember("x");
    EXPECT_EQ(BVSearchHistory::stored(), QStringList{"x"});
    for (int i = 1; i <= 9; ++i) BVSearchHistory::remember(QString::number(i));
    EXPECT_EQ(BVSearchHistory::stored().size(), 10);
    BVSearchHistory::remember("x");
    EXPECT_EQ(BVSearchHistory::stored().first(), "9") << "a text already there is not moved";
    BVSearchHistory::remember("10");
    EXPECT_EQ(BVSearchHistory::stored().first(), "10");
    EXPECT_EQ(BVSearchHistory::stored().size(), 10);
    EXPECT_FALSE(BVSearchHistory::stored().contains("x")) << "the oldest goes";
    BVSearchHistory::clear();
    EXPECT_TRUE(BVSearchHistory::stored().isEmpty());
}

TEST(SearchHistoryView, ChipsTellTheirHeightAndTheClearButtonClosesTheHeader) {
    BVSearchHistory::clear();
    BVSearchHistory::remember("EURUSD");
    BVSearchHistory::remember("Gold");
    BVTradeAddHistoryView view;
    QList<double> heights;
    int cleared = 0;
    view.updateHeight = [&](double h) { heights.append(h); };
    view.deleteBlock = [&] { ++cleared; };
    view.setFrame({0, 0, 375, 200});
    view.layoutSubviews();
    view.collectionView()->layoutSubviews();
    EXPECT_EQ(view.historyList(), (QStringList{"Gold", "EURUSD"}));
    ASSERT_FALSE(heights.isEmpty());
    EXPECT_DOUBLE_EQ(heights.last(), view.collectionView()->contentSize().height() + scaledToWidth(46));
    const QRectF chip = view.collectionView()->collectionViewLayout()->layoutAttributesForItem(kit::IndexPath::forItem(0, 0))->frame;
    EXPECT_DOUBLE_EQ(chip.width(), std::ceil(QFontMetricsF(appFont(scaledToWidth(10))).horizontalAdvance("Gold")) + scaledToWidth(12));
    EXPECT_DOUBLE_EQ(chip.height(), scaledToWidth(24));

    QStringList picked;
    rx::DisposeBag bag;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::historySearchClick, [&](const sys::Notification& n) {
        picked.append(n.userInfo.value("value").toString());
    }, bag);
    view.tapChip(1);
    EXPECT_EQ(picked, QStringList{"EURUSD"});

    view.deleteButtonAction();
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(BVSearchHistory::stored().isEmpty());
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::historySearchUpdate);
    EXPECT_TRUE(view.historyList().isEmpty());
}

TEST(TradeAddCountryView, ASecondTapOnTheSelectedRegionClearsTheChoice) {
    BVProductCategoryModel category;
    for (const char* id : {"A", "B", "C"}) {
        BVProductCategoryCountryModel region;
        region.id = id;
        region.name = QStringLiteral("Region %1").arg(id);
        region.code = QStringLiteral("us");
        category.country.append(region);
    }
    BVTradeAddCountryView strip;
    QStringList reported;
    strip.categoryHandler = [&](const QString& id) { reported.append(id); };
    strip.categoryModel = category;
    strip.reloadCategories();
    EXPECT_EQ(strip.selectedIndex(), 0);
    EXPECT_EQ(strip.titles().size(), 3);
    // Each chip shows its region's flag.
    const QList<kit::ImageView*> flags = strip.findChildren<kit::ImageView*>(QStringLiteral("regionFlag"));
    ASSERT_EQ(flags.size(), 3);
    for (kit::ImageView* flag : flags) EXPECT_FALSE(flag->image().isNull());
    strip.tapChip(1);
    strip.tapChip(1);
    EXPECT_EQ(strip.selectedIndex(), BVTradeAddCountryView::noSelection);
    strip.tapChip(1);
    EXPECT_EQ(reported, (QStringList{"B", "", "B"}));
    EXPECT_EQ(strip.selectedIndex(), 1);
}

TEST(TradeAddTableViewCell, AStarReportsItsRowAndItsLitStateWhenLoggedIn) {
    struct Taps : BVTradeAddTableViewDelegate {
        QList<std::pair<int, bool>> taps;
        void tradeAddCellDidTapCollect(int index, bool isSelected) override { taps.append({index, isSelected}); }
    } delegate;
    BVUserDefaults::set(QStringLiteral("token"), BVUserDefaultsKey::token);
    BVTradeAddTableViewCell cell;
    cell.delegate = &delegate;
    BVProductModel row;
    for (const char* mark : {"1", "0", "", "yes"}) {
        row.selected = mark;
        cell.tag = 4;
        cell.configure(row);
        cell.normalButtonAction();
    }
    EXPECT_EQ(delegate.taps, (QList<std::pair<int, bool>>{{4, true}, {4, false}, {4, false}, {4, false}}));
    BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
    cell.normalButtonAction();
    EXPECT_EQ(delegate.taps.size(), 4) << "logged out: the login screen, not the delegate";
}

using TradeEditBottomView = bvtest::RowWindowTest;

TEST_F(TradeEditBottomView, DeleteOnlyWhileActiveAndSelectAllFlips) {
    auto* bar = place(new BVTradeEditBottomView);
    int deletes = 0;
    QList<bool> all;
    rx::DisposeBag bag;
    bag.insert(bar->deleteRelay.asObservable().subscribe([&](const rx::Unit&) { ++deletes; }));
    bag.insert(bar->allSelectedRelay.asObservable().subscribe([&](bool on) { all.append(on); }));
    tap(bar->deleteButton());
    EXPECT_EQ(deletes, 0) << "inactive at alpha 0.5";
    tap(bar->allButton());
    tap(bar->deleteButton());
    EXPECT_EQ(deletes, 1);
    bar->setAllSelected(true);
    tap(bar->allButton());
    EXPECT_EQ(all, (QList<bool>{true, false}));
    EXPECT_EQ(bar->deleteButton()->alpha(), 0.5);
}

} // namespace

// The unsaved-changes question, longer than the screen is wide in English, wraps centred within
// the buttons' width and stands whole above them.
class TradeEditConfirmSheet : public bvtest::WindowTest {};

TEST_F(TradeEditConfirmSheet, TheQuestionWrapsWithinTheButtonsWidth) {
    auto* root = new kit::ViewController;
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    run();
    auto* sheet = new BVTradeEditConfirmViewController;
    presentPanModal(root, sheet);
    run();
    kit::Label* title = sheet->titleLabel();
    ASSERT_NE(title, nullptr);
    const QRectF question = title->convertRect(title->bounds(), nullptr);
    const QRectF save = sheet->saveButton()->convertRect(sheet->saveButton()->bounds(), nullptr);
    EXPECT_GE(question.left(), save.left() - 0.5);
    EXPECT_LE(question.right(), save.right() + 0.5);
    EXPECT_FALSE(title->isTruncated());
    EXPECT_GT(question.height(), 1.5 * QFontMetricsF(title->font()).height()) << "two lines or more";
    EXPECT_NEAR(save.top() - question.bottom(), scaledToWidth(32), 0.5);
    const QRectF sheetFrame = sheet->view()->convertRect(sheet->view()->bounds(), nullptr);
    EXPECT_LE(sheet->cancelButton()->convertRect(sheet->cancelButton()->bounds(), nullptr).bottom(), sheetFrame.bottom());
}
