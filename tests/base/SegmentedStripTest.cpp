#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/strip/BVHomeSegmentedCell.h"
#include "base/strip/BVHomeSegmentedTitleDataSource.h"
#include "base/strip/BVSegmentedIndicatorLineView.h"
#include "base/strip/BVSegmentedListContainerView.h"
#include "kit/scroll/ScrollView.h"
#include "rx/Rx.h"
#include "support/WindowTest.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"
#include "base/strip/BVSegmentedNumberDataSource.h"
#include "base/strip/BVTradeSegmentedTitleDataSource.h"
#include "base/keys/BVBaseNotificationNames.h"

#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/theme/Theme.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

double fixedWidths(const QString& text) { return text.size() * 10.0; }

} // namespace

TEST(SegmentedTitles, RefreshMarksOnlyTheSelectedItem) {
    BVTradeSegmentedTitleDataSource ds;
    ds.titles = {"Forex", "Metals", "Indices"};
    ds.widthForTitleClosure = fixedWidths;
    for (bool flags : {false, true}) {
        ds.isTitleZoomEnabled = ds.isTitleStrokeWidthEnabled = flags;
        const auto items = ds.makeItems(1);
        ASSERT_EQ(items.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(items[i].currentZoomScale, i == 1 ? 1.2 : 1) << i;
            EXPECT_DOUBLE_EQ(items[i].currentStrokeWidth, i == 1 ? -2 : 0) << i;
            EXPECT_EQ(items[i].currentColor, i == 1 ? QColor(Qt::red) : QColor(Qt::black));
        }
        EXPECT_DOUBLE_EQ(items[1].textWidth, 60);
        EXPECT_EQ(items[0].selectedFont, items[0].normalFont);
    }
}

// A title is as wide as the wider of its two fonts: the selected, bolder one is not cut short.
TEST(SegmentedTitles, ATitleHasRoomForItsSelectedFont) {
    BVTradeSegmentedTitleDataSource ds;
    ds.titles = {QStringLiteral("Forex"), QStringLiteral("Energy")};
    ds.titleNormalFont = appFont(14);
    ds.titleSelectedFont = appFont(14, kit::FontWeight::Bold);
    for (const BVSegmentedTitleItem& item : ds.makeItems(0))
        EXPECT_GE(item.textWidth, QFontMetricsF(appFont(14, kit::FontWeight::Bold)).horizontalAdvance(item.title)) << qPrintable(item.title);
}

TEST(SegmentedTitles, ItemWidthRuleAndStyleProvider) {
    BVTradeSegmentedTitleDataSource ds;
    ds.titles = {"A", "Bbbb"};
    ds.widthForTitleClosure = fixedWidths;
    ds.itemWidthIncrement = 8;
    auto items = ds.makeItems(0);
    EXPECT_DOUBLE_EQ(ds.widthForItem(items[0]), 18);
    EXPECT_DOUBLE_EQ(ds.widthForItem(items[1]), 48);
    ds.itemWidth = 70;
    EXPECT_DOUBLE_EQ(ds.widthForItem(items[1]), 78);

    struct Provider : BVSegmentedTitleStyleProvider {
        std::optional<QColor> selectedColor(int i) const override {
            return i == 1 ? std::optional<QColor>(Qt::green) : std::nullopt;
        }
    } provider;
    ds.configuration = &provider;
    items = ds.makeItems(1);
    EXPECT_EQ(items[1].currentColor, QColor(Qt::green));
    EXPECT_EQ(items[0].selectedColor, QColor(Qt::red));
}

TEST(SegmentedTitles, SelectionChangeAndSwipe) {
    BVTradeSegmentedTitleDataSource ds;
    ds.titles = {"A", "B"};
    ds.widthForTitleClosure = fixedWidths;
    auto items = ds.makeItems(0);
    items[0].indicatorRect = {1, 2, 3, 4};
    ds.selectionChange(items[0], items[1]);
    EXPECT_EQ(items[0].currentColor, QColor(Qt::black));
    EXPECT_TRUE(items[0].indicatorRect.isNull());
    EXPECT_DOUBLE_EQ(items[1].currentZoomScale, 1.2);

    items = ds.makeItems(0);
    ds.transition(items[0], items[1], 0.5); // no part switched on: nothing moves
    EXPECT_DOUBLE_EQ(items[0].currentZoomScale, 1.2);
    ds.isTitleZoomEnabled = ds.isTitleColorGradientEnabled = true;
    ds.transition(items[0], items[1], 0.25);
    EXPECT_DOUBLE_EQ(items[0].currentZoomScale, 1.15);
    EXPECT_DOUBLE_EQ(items[1].currentZoomScale, 1.05);
    EXPECT_NEAR(items[1].currentColor.redF(), 0.25, 1e-3);
    EXPECT_DOUBLE_EQ(items[1].currentStrokeWidth, 0); // stroke left alone
}

TEST(SegmentedTitles, CountBadgeWidensTheItem) {
    BVSegmentedNumberDataSource ds;
    ds.titles = {"Positions"};
    ds.numbers = {7};
    ds.widthForTitleClosure = [](const QString& t) { return t == "7" ? 8.0 : 40.0; };
    auto items = ds.makeItems(0);
    EXPECT_DOUBLE_EQ(items[0].textWidth, 60);
    EXPECT_EQ(items[0].numberString, "7");
    ds.numberStringFormatterClosure = [](int n) { return n > 5 ? QStringLiteral("5+") : QString::number(n); };
    items = ds.makeItems(0);
    EXPECT_EQ(items[0].numberString, "5+");
    EXPECT_EQ(items[0].numberBackgroundColor, QColor(Qt::red));
    EXPECT_DOUBLE_EQ(items[0].numberHeight, 14);
}

TEST(SegmentedIndicator, PlacesAndFollowsSwipes) {
    BVSegmentedIndicatorLineView line;
    const QRectF a(0, 0, 80, 40), b(100, 0, 60, 40);
    line.refreshState(a, 50);
    EXPECT_EQ(line.frame(), QRectF(15 - 12, 37, 50, 3));
    EXPECT_DOUBLE_EQ(line.cornerRadius(), 1.5);

    line.contentScrolled(a, 50, b, 30, 0); // p = 0: untouched
    EXPECT_EQ(line.frame(), QRectF(3, 37, 50, 3));

    struct Case { BVSegmentedLineStyle style; double p, x, w; };
    // xL = 15, xR = 115, wL = 50, wR = 30.
    for (auto c : {Case{BVSegmentedLineStyle::plain, 0.5, 65, 40}, Case{BVSegmentedLineStyle::plain, 1, 115, 30},
                   Case{BVSegmentedLineStyle::lengthen, 0.25, 15, 50 + (130 - 50) * 0.5},
                   Case{BVSegmentedLineStyle::lengthen, 0.75, 65, 80}, Case{BVSegmentedLineStyle::lengthen, 1, 115, 30},
                   Case{BVSegmentedLineStyle::lengthenOffset, 0.5, 25, 110},
                   Case{BVSegmentedLineStyle::lengthenOffset, 1, 115, 30}}) {
        line.lineStyle = c.style;
        line.contentScrolled(a, 50, b, 30, c.p);
        EXPECT_DOUBLE_EQ(line.frame().x(), c.x - 12) << int(c.style) << " " << c.p;
        EXPECT_DOUBLE_EQ(line.frame().width(), c.w) << int(c.style) << " " << c.p;
        EXPECT_DOUBLE_EQ(line.frame().y(), 37);
    }
    // A swipe ends where selection puts the line.
    line.selectItem(b, 30, BVSegmentedSelectionType::scroll);
    EXPECT_EQ(line.frame(), QRectF(115 - 12, 37, 30, 3));

    // A fixed width stays fixed in the plain style; switched off, the line ignores swipes.
    line.lineStyle = BVSegmentedLineStyle::plain;
    line.indicatorWidth = 20;
    line.contentScrolled(a, 50, b, 30, 0.5);
    EXPECT_DOUBLE_EQ(line.frame().width(), 20);
    line.isScrollEnabled = false;
    const QRectF before = line.frame();
    line.contentScrolled(a, 50, b, 30, 0.9);
    EXPECT_EQ(line.frame(), before);
}

// The line indicator of the home and earnings titles: a fixed 16-wide accent line under any
// title, 6 above the bottom, that lengthens towards the next title on a swipe.
TEST(SegmentedIndicator, LineIndicatorIsFixedWidthAndLengthens) {
    std::unique_ptr<BVSegmentedIndicatorLineView> line(makeSegmentedLineIndicator());
    const double w = scaledToWidth(16), h = scaledToWidth(4), shift = line->leadingShift;
    for (double itemWidth : {40.0, 160.0}) {
        const QRectF item(10, 0, itemWidth, 40);
        line->refreshState(item, itemWidth - 8);
        EXPECT_DOUBLE_EQ(line->frame().width(), w);
        EXPECT_DOUBLE_EQ(line->frame().x(), 10 + (itemWidth - w) / 2 - shift);
        EXPECT_DOUBLE_EQ(line->frame().bottom(), 40 - scaledToWidth(6));
        EXPECT_DOUBLE_EQ(line->frame().height(), h);
    }
    EXPECT_DOUBLE_EQ(line->cornerRadius(), scaledToWidth(2));
    EXPECT_EQ(line->backgroundColor(), GlobalPicker::themeBlueColor());
    // Half way through a swipe the line reaches from the left title's line to the right one's end.
    const QRectF a(0, 0, 80, 40), b(100, 0, 60, 40);
    line->refreshState(a, 50);
    line->contentScrolled(a, 50, b, 30, 0.5);
    EXPECT_DOUBLE_EQ(line->frame().width(), 90 + w);
}

namespace {

// A strip of counting titles in a collection view, its cells made by the titles' data source.
struct HomeStrip : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVHomeSegmentedTitleDataSource titles;
    std::vector<BVSegmentedTitleItem> items;
    kit::View root;
    kit::CollectionViewFlowLayout* flow = new kit::CollectionViewFlowLayout;
    kit::CollectionView* view = new kit::CollectionView(std::unique_ptr<kit::CollectionViewLayout>(flow));

    explicit HomeStrip(const QStringList& names, int selected) {
        titles.titles = names;
        items = titles.makeItems(selected);
        flow->setScrollDirection(kit::CollectionScrollDirection::Horizontal);
        root.setFrame({0, 0, 375, 60});
        root.addSubview(view);
        view->setFrame({0, 0, 375, 40});
        titles.registerCellClass(view);
        view->setDataSource(this);
        view->setCollectionDelegate(this);
        root.layoutIfNeeded();
    }
    int numberOfItems(kit::CollectionView*, int) override { return int(items.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* cv, kit::IndexPath path) override {
        return titles.cellForItem(cv, path.item(), items[size_t(path.item())]);
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath path) override {
        return QSizeF(titles.widthForItem(items[size_t(path.item())]), 40);
    }
    BVHomeSegmentedCell* cell(int index) const {
        return qobject_cast<BVHomeSegmentedCell*>(view->cellForItem(kit::IndexPath::forItem(index, 0)));
    }
};

} // namespace

// Items are at least 58 wide; a longer title takes its semibold width plus 24. Every item is a
// number item whose badge is the decimal number without a formatter, with the scaled badge font.
TEST(HomeSegmentedTitles, WidthRuleAndNumberItems) {
    BVHomeSegmentedTitleDataSource ds;
    ds.titles = {QStringLiteral("A"), QStringLiteral("A much longer category title")};
    ds.numbers = {0};
    const auto items = ds.makeItems(0);
    EXPECT_DOUBLE_EQ(ds.widthForItem(items[0]), scaledToWidth(58));
    const QFont semibold = appFont(scaledToWidth(13), kit::FontWeight::Semibold);
    const double text = std::ceil(QFontMetricsF(semibold).horizontalAdvance(items[1].title));
    ASSERT_GT(text + scaledToWidth(24), scaledToWidth(58));
    EXPECT_DOUBLE_EQ(ds.widthForItem(items[1]), text + scaledToWidth(24));
    for (const auto& item : items) {
        EXPECT_TRUE(item.hasBadge);
        EXPECT_EQ(item.numberString, QStringLiteral("0"));
        EXPECT_EQ(item.numberFont, appFont(scaledToWidth(11)));
        EXPECT_DOUBLE_EQ(item.numberHeight, 14);
        EXPECT_DOUBLE_EQ(item.numberWidthIncrement, 10);
    }
    // The badge leaves the title's own width alone.
    BVTradeSegmentedTitleDataSource plain;
    plain.titles = ds.titles;
    plain.titleNormalFont = ds.titleNormalFont;
    EXPECT_DOUBLE_EQ(items[1].textWidth, plain.makeItems(0)[1].textWidth);
}

// The strip's cells are the pill cells, dequeued under the strip's identifier; in either theme
// the selected title is the accent colour and the others the theme's text colour, on a pill of
// that theme, 28 high across the top of the cell; a theme switch recolours them at once.
TEST(HomeSegmentedTitles, PillCellsPerThemeAndSelection) {
    kit::Theme::setIndex(0);
    HomeStrip strip({QStringLiteral("Running"), QStringLiteral("Ended")}, 0);
    ASSERT_NE(strip.cell(0), nullptr);
    ASSERT_NE(strip.cell(1), nullptr);
    EXPECT_EQ(strip.cell(0)->reuseIdentifier(), QStringLiteral("BVHomeSegmentedCell"));
    struct Case { int theme; QColor selected, other, pill; };
    for (const Case& c : {Case{0, QColor(87, 113, 249), QColor(0xFF, 0xFF, 0xFF), kit::withAlpha(Qt::white, 0.1)},
                          Case{1, QColor(87, 113, 249), QColor(0x33, 0x33, 0x33), kit::withAlpha(QColor(51, 51, 51), 0.1)},
                          Case{0, QColor(87, 113, 249), QColor(0xFF, 0xFF, 0xFF), kit::withAlpha(Qt::white, 0.1)}}) {
        kit::Theme::setIndex(c.theme);
        for (int i : {0, 1}) {
            kit::Label* title = strip.cell(i)->titleLabel();
            EXPECT_EQ(title->textColor(), i == 0 ? c.selected : c.other) << c.theme << " " << i;
            EXPECT_EQ(title->backgroundColor(), c.pill) << c.theme << " " << i;
        }
    }
    strip.root.layoutIfNeeded();
    for (int i : {0, 1}) {
        kit::Label* title = strip.cell(i)->titleLabel();
        EXPECT_DOUBLE_EQ(title->cornerRadius(), 6);
        EXPECT_TRUE(title->clipsToBounds());
        EXPECT_EQ(title->frame(), QRectF(0, 0, strip.cell(i)->bounds().width(), scaledToWidth(28))) << i;
    }

    // Selecting the other title and refreshing the cells moves the accent.
    strip.items = strip.titles.makeItems(1);
    for (int i : {0, 1}) strip.cell(i)->reloadData(strip.items[size_t(i)]);
    EXPECT_EQ(strip.cell(0)->titleLabel()->textColor(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(strip.cell(1)->titleLabel()->textColor(), QColor(87, 113, 249));
}

// An item that is no number item keeps the plain title's colours, also over a theme switch.
TEST(HomeSegmentedTitles, OtherItemsKeepThePlainLook) {
    kit::Theme::setIndex(0);
    BVTradeSegmentedTitleDataSource plain;
    plain.titles = {QStringLiteral("Forex")};
    plain.titleSelectedColor = Qt::green;
    BVHomeSegmentedCell cell(BVHomeSegmentedTitleDataSource::cellIdentifier);
    cell.reloadData(plain.makeItems(0)[0]);
    EXPECT_EQ(cell.titleLabel()->textColor(), QColor(Qt::green));
    kit::Theme::setIndex(1);
    EXPECT_EQ(cell.titleLabel()->textColor(), QColor(Qt::green));
    kit::Theme::setIndex(0);
}

namespace {

class ListContainerTest : public bvtest::RowWindowTest {};

} // namespace

// A finger dragging the strip's lists tells the app to stop the enclosing page's scrolling when
// the drag begins and to let it scroll again when the finger lifts, with one console line of the
// lift; the lists page to the next one.
TEST_F(ListContainerTest, ADragBetweenTheListsHoldsTheEnclosingPageUntilTheFingerLifts) {
    auto* container = new BVSegmentedListContainerView;
    std::vector<kit::View*> lists;
    for (int i = 0; i < 2; ++i) {
        auto* list = new kit::View;
        list->setBackgroundColor(Qt::transparent);
        lists.push_back(list);
    }
    container->setLists(lists);
    root->view()->addSubview(container);
    container->setFrame({0, 200, 375, 300});
    run();
    std::vector<QVariant> values;
    rx::DisposeBag bag;
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::homeScrollEnabled, [&](const sys::Notification& n) { values.push_back(n.userInfo.value(QStringLiteral("value"))); },
        bag);
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { lines.append(text); });
    const auto mouse = [&](QEvent::Type type, QPointF p) { bvtest::mouse(window.get(), type, p); };
    mouse(QEvent::MouseButtonPress, {300, 350});
    for (double x = 290; x >= 100; x -= 10) {
        run(16);
        mouse(QEvent::MouseMove, {x, 350});
        if (x == 250) {
            EXPECT_EQ(values, std::vector<QVariant>{QVariant(false)}) << "held while the finger moves";
        }
    }
    run(16);
    mouse(QEvent::MouseButtonRelease, {100, 350});
    run(2000);
    qInstallMessageHandler(previous);
    EXPECT_EQ(values, (std::vector<QVariant>{QVariant(false), QVariant(true)}));
    EXPECT_EQ(lines.filter(QStringLiteral("scrollViewDidEndDragging--decelerate:")).size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("scrollViewDidEndDragging--decelerate:true")) ||
                lines.contains(QStringLiteral("scrollViewDidEndDragging--decelerate:false")));
    EXPECT_DOUBLE_EQ(container->scrollView()->contentOffset().x(), 375) << "the second list";
}
