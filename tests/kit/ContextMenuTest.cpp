/*
 * Opens context menus on table rows, collection items and a bare view, and checks what they show,
 * what they run and when they close. The list tests send touches straight to views and move a
 * virtual clock; a delegate takes its menu from a shared log, and the menu's closures write back
 * to that log, so one ordered list tells which callbacks ran and when. The symbol tests show the
 * overlay directly, in both layout directions. The theme test drives a window with mouse events
 * and reads colours from its painted pixels.
 */
#include "kit/text/Label.h"
#include "kit/Touch.h"
#include "kit/anim/Clock.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/theme/Theme.h"
#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"
#include "support/WindowTest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace kit;
using namespace std::chrono_literals;

namespace {

// A screen used as a preview: counts its loads and appearances.
class PreviewScreen : public ViewController {
public:
    // The counters are held by reference and belong to the log, so the counts can still be read
    // once the screen is deleted; the log has to outlive the screen.
    explicit PreviewScreen(int& loads, int& appeared) : m_loads(loads), m_appeared(appeared) {}
    int row = -1;

protected:
    void viewDidLoad() override { ++m_loads; }
    void viewDidAppear(bool) override { ++m_appeared; }

private:
    int& m_loads;
    int& m_appeared;
};

// What a list hears and runs around a menu, in order.
struct MenuLog {
    std::vector<QString> events;
    int loads = 0;
    int appeared = 0;
    QPointer<PreviewScreen> preview;

    // The closures capture this log by address, so it must stay in place for as long as a menu
    // made here can still call them.
    ContextMenuConfiguration menuFor(IndexPath p) {
        ContextMenuConfiguration menu;
        // The index path travels as the menu's identifier, which is how heard() later recovers the
        // row without any other lookup.
        menu.identifier = QVariant::fromValue(p);
        // No screen exists until this closure is called. The row is stored in it so a test can
        // tell which row's preview was built, and the QPointer turns null when the screen is
        // deleted.
        menu.previewController = [this, p] {
            auto* screen = new PreviewScreen(loads, appeared);
            screen->row = p.row;
            preview = screen;
            return screen;
        };
        menu.actions.push_back({QStringLiteral("Delete"), true, [this, p] { events.push_back(QStringLiteral("delete %1").arg(p.row)); }});
        menu.commit = [this] {
            // Looks for an overlay under the root at the very moment of the commit, so the
            // recorded text itself shows whether the menu had already closed.
            events.push_back(ContextMenuOverlay::find(root) ? QStringLiteral("commit while open") : QStringLiteral("commit"));
        };
        return menu;
    }
    void heard(const ContextMenuConfiguration& m) {
        events.push_back(QStringLiteral("preview %1").arg(m.identifier.value<IndexPath>().row));
    }
    // Must be set before a commit runs; the fixture's SetUp does so.
    View* root = nullptr;
};

struct MenuRows : TableViewDataSource, TableViewDelegate {
    MenuLog* log = nullptr;
    int numberOfRows(TableView*, int) override { return 10; }
    TableViewCell* cellForRow(TableView* t, IndexPath p) override { return t->dequeueReusableCell("row", p); }
    std::optional<ContextMenuConfiguration> contextMenu(TableView*, IndexPath p) override {
        // The last of the ten rows declines, which gives the tests a row where a hold must open
        // nothing.
        if (p.row == 9) return std::nullopt;
        return log->menuFor(p);
    }
    void willPerformPreviewAction(TableView*, const ContextMenuConfiguration& m) override { log->heard(m); }
};

// The collection counterpart of MenuRows: all six items offer a menu, and log must be set before
// one is asked for.
struct MenuItems : CollectionViewDataSource, CollectionViewDelegate {
    MenuLog* log = nullptr;
    int numberOfItems(CollectionView*, int) override { return 6; }
    CollectionViewCell* cellForItem(CollectionView* cv, IndexPath p) override { return cv->dequeueReusableCell("cell", p); }
    std::optional<ContextMenuConfiguration> contextMenu(CollectionView*, IndexPath p) override { return log->menuFor(p); }
    void willPerformPreviewAction(CollectionView*, const ContextMenuConfiguration& m) override { log->heard(m); }
};

class ContextMenuTest : public ::testing::Test {
protected:
    // Declared ahead of the two mocks because both are built from it, and members are initialised
    // in order of declaration. Sharing one scheduler means a single advance moves both.
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock{clock};
    Clock::Mock kitClock{clock};
    View root;
    MenuLog log;
    // The time stamped on touches. It is separate from the scheduler, so whatever advances one has
    // to advance the other.
    double ms = 100;

    void SetUp() override {
        root.setFrame({0, 0, 375, 812});
        log.root = &root;
    }
    Touch touchAt(QPointF p, Touch::Phase ph) {
        Touch t;
        t.phase = ph;
        t.rootLocation = p;
        t.timestamp = ms;
        return t;
    }
    // Presses, lets 600 ms of virtual time pass and lifts at the same point. The first hold of a
    // test is stamped 100 at the press and 700 at the release.
    void hold(ScrollView* list, QPointF p) {
        list->touchesBegan(touchAt(p, Touch::Phase::Began));
        clock->advanceBy(600ms);
        ms += 600;
        list->touchesEnded(touchAt(p, Touch::Phase::Ended));
    }
    // Both touches carry the same timestamp and no virtual time passes, so this cannot be taken
    // for a hold.
    void tap(View* v, QPointF rootPoint) {
        v->touchesBegan(touchAt(rootPoint, Touch::Phase::Began));
        v->touchesEnded(touchAt(rootPoint, Touch::Phase::Ended));
    }
    // Touches carry a location in root coordinates, so the view's own bounds are converted before
    // the centre is taken.
    QPointF centreOf(View* v) { return v->convertRect(v->bounds(), &root).center(); }
};

} // namespace

TEST_F(ContextMenuTest, TablePreviewIsAScreenAndItsTapCommitsAfterTheMenuCloses) {
    auto* table = new TableView;
    root.addSubview(table);
    table->setFrame({0, 0, 375, 700});
    table->registerCell<TableViewCell>("row");
    table->setRowHeight(50);
    MenuRows rows;
    rows.log = &log;
    table->setTableDelegate(&rows);
    table->setDataSource(&rows);

    // With rows 50 high, y 125 is 2.5 rows down, the middle of row 2.
    hold(table, {100, 125});
    auto* menu = ContextMenuOverlay::find(&root);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->previewController(), nullptr);
    EXPECT_EQ(static_cast<PreviewScreen*>(menu->previewController())->row, 2);
    EXPECT_EQ(log.loads, 1);
    EXPECT_EQ(log.appeared, 1);
    EXPECT_EQ(menu->previewView(), menu->previewController()->view());

    tap(menu, centreOf(menu->previewView()));
    // The delegate hears of the tap before the commit runs, and plain "commit" rather than "commit
    // while open" proves the overlay was gone by then.
    EXPECT_EQ(log.events, (std::vector<QString>{"preview 2", "commit"}));
    EXPECT_EQ(ContextMenuOverlay::find(&root), nullptr);
    // Deferred deletes wait for an event loop, and none runs here, so they are delivered by hand
    // before the preview pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(log.preview.isNull()); // the preview screen went with the menu

    // An action runs without committing; a tap outside only closes; a row without a menu shows none.
    log.events.clear();
    // y 25 lies in row 0, a different row from before, so the logged text also shows that the
    // action belongs to the menu just opened.
    hold(table, {100, 25});
    menu = ContextMenuOverlay::find(&root);
    ASSERT_NE(menu, nullptr);
    menu->triggerAction(0);
    EXPECT_EQ(log.events, (std::vector<QString>{"delete 0"}));
    hold(table, {100, 75});
    // A point near the bottom left corner of the 375 by 812 root, away from the menu.
    tap(ContextMenuOverlay::find(&root), {5, 805});
    EXPECT_EQ(ContextMenuOverlay::find(&root), nullptr);
    // Still only "delete 0": closing from outside adds neither a preview nor a commit event.
    EXPECT_EQ(log.events.size(), 1u);
    // 475 / 50 = 9.5, so this is row 9, the one whose delegate answer is nullopt.
    hold(table, {100, 475});
    EXPECT_EQ(ContextMenuOverlay::find(&root), nullptr);
}

TEST_F(ContextMenuTest, CollectionItemsOfferTheDelegatesMenuAndCommit) {
    auto* flow = new CollectionViewFlowLayout;
    // The collection view takes ownership of the layout; the raw pointer is kept only to configure
    // it afterwards.
    auto* cv = new CollectionView(std::unique_ptr<CollectionViewLayout>(flow));
    root.addSubview(cv);
    cv->setFrame({0, 0, 320, 600});
    flow->setItemSize({100, 100});
    // Three items fill a line exactly: 3 * 100 + 2 * 10 = 320, the view's width. The second line
    // therefore starts with item 3 and spans y 110 to 210, with (50, 160) at that item's centre.
    flow->setMinimumInteritemSpacing(10);
    flow->setMinimumLineSpacing(10);
    cv->registerCell<CollectionViewCell>("cell");
    MenuItems items;
    items.log = &log;
    cv->setDataSource(&items);
    cv->setCollectionDelegate(&items);
    root.layoutIfNeeded();

    hold(cv, {50, 160}); // the second line's first item
    auto* menu = ContextMenuOverlay::find(&root);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->configuration().identifier.value<IndexPath>().item(), 3);
    menu->commitPreview();
    menu->commitPreview(); // a second tap on a closing menu does nothing
    EXPECT_EQ(log.events, (std::vector<QString>{"preview 3", "commit"}));
}

namespace {
// A phone-sized screen in `direction` with a 60-high row 100 from the top for a menu to open on.
struct MenuScreen {
    // Members are destroyed in reverse order, so source goes while root, which it was added to,
    // still exists.
    View root;
    View source;
    explicit MenuScreen(Qt::LayoutDirection direction) {
        root.setLayoutDirection(direction);
        root.setFrame(QRectF(0, 0, 375, 812));
        root.addSubview(&source);
        source.setFrame(QRectF(0, 100, 375, 60));
    }
};
} // namespace

// An action's symbol stands at the row's trailing end, clear of its title: on the right, or on the
// left in a right-to-left layout; an action without one has none.
TEST(ContextMenuSymbols, StandAtTheTrailingEndOfTheirRow) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(int(direction));
        MenuScreen screen(direction);
        View& root = screen.root;
        View& source = screen.source;
        ContextMenuConfiguration menu;
        // The fields are title, destructive flag, handler and symbol name. The handler is left
        // empty because this test never runs an action, and "Keep" leaves out the symbol.
        menu.actions.push_back({QStringLiteral("Delete"), true, {}, QStringLiteral("trash")});
        menu.actions.push_back({QStringLiteral("Keep"), false, {}});
        ContextMenuOverlay* overlay = ContextMenuOverlay::show(&root, &source, menu);
        ASSERT_NE(overlay, nullptr);
        ImageView* symbol = overlay->actionImageView(0);
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->image().name(), "trash");
        EXPECT_EQ(overlay->actionImageView(1), nullptr);
        View* list = symbol->superview();
        Label* title = nullptr;
        // The title is found by its text among the list's descendants. A frame is relative to its
        // parent, so comparing the two frames below relies on symbol and title sharing one.
        for (Label* label : list->findChildren<Label*>())
            if (label->text() == QLatin1String("Delete")) title = label;
        ASSERT_NE(title, nullptr);
        if (direction == Qt::LeftToRight) {
            EXPECT_GE(symbol->frame().left(), title->frame().right());
            // The symbol's outer edge stands 16 in from the list's edge; the right-to-left branch
            // expects the same margin measured from 0.
            EXPECT_NEAR(symbol->frame().right(), list->bounds().width() - 16, 0.5);
        } else {
            EXPECT_LE(symbol->frame().right(), title->frame().left());
            EXPECT_NEAR(symbol->frame().left(), 16, 0.5);
        }
        // The overlay is closed and its deferred delete delivered before this round's screen goes
        // out of scope.
        overlay->dismiss();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A tap on an action's symbol runs that action, in either writing direction; a tap beside the
// list only closes the menu.
TEST(ContextMenuSymbols, ATapOnTheSymbolRunsItsAction) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(int(direction));
        MenuScreen screen(direction);
        View& root = screen.root;
        View& source = screen.source;
        int ran = 0;
        ContextMenuConfiguration menu;
        menu.actions.push_back({QStringLiteral("Keep"), false, {}, QStringLiteral("plus")});
        menu.actions.push_back({QStringLiteral("Delete"), true, [&ran] { ++ran; }, QStringLiteral("trash")});
        // The order matters: the tap beside the list comes first and must leave ran at 0, then the
        // tap on the symbol brings it to 1. The other way round the count would already be 1.
        for (bool onSymbol : {false, true}) {
            ContextMenuOverlay* overlay = ContextMenuOverlay::show(&root, &source, menu);
            ImageView* symbol = overlay->actionImageView(1);
            ASSERT_NE(symbol, nullptr);
            Touch touch;
            touch.phase = Touch::Phase::Ended;
            const QRectF list = symbol->superview()->convertRect(symbol->superview()->bounds(), &root);
            // The outside point keeps the list's horizontal centre and lies 40 below its bottom
            // edge, so only the height sets it apart from a tap on the list.
            touch.rootLocation = onSymbol ? symbol->convertRect(symbol->bounds(), &root).center() : QPointF(list.center().x(), list.bottom() + 40);
            overlay->touchesEnded(touch);
            // The overlay is hidden at once but deleted later, so it can still be read here; after
            // the deferred deletes below it must not be used.
            EXPECT_TRUE(overlay->isHidden());
            EXPECT_EQ(ran, onSymbol ? 1 : 0) << onSymbol;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

namespace {
// Rows of a list in a window, each offering a menu of a plain and a destructive action.
struct TwoActionRows : TableViewDataSource, TableViewDelegate {
    int numberOfRows(TableView*, int) override { return 4; }
    TableViewCell* cellForRow(TableView* t, IndexPath p) override { return t->dequeueReusableCell("row", p); }
    // Ignores the index path, so the look test gets the same two actions whichever row is held:
    // "Keep" at index 0 and "Delete" at index 1.
    std::optional<ContextMenuConfiguration> contextMenu(TableView*, IndexPath) override {
        ContextMenuConfiguration menu;
        menu.previewProvider = [] { return new View; };
        menu.actions.push_back({QStringLiteral("Keep"), false, {}, QStringLiteral("plus")});
        menu.actions.push_back({QStringLiteral("Delete"), true, {}, QStringLiteral("trash")});
        return menu;
    }
};

class ContextMenuLookTest : public bvtest::WindowTest {
protected:
    TwoActionRows rows;
    kit::ViewController* screen = new kit::ViewController;

    void SetUp() override {
        auto* table = new TableView;
        table->registerCell<TableViewCell>("row");
        table->setRowHeight(60);
        table->setTableDelegate(&rows);
        table->setDataSource(&rows);
        screen->view()->addSubview(table);
        table->setFrame({0, 100, 375, 400});
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        run();
    }
    // A finger held on the second row until the menu opens, then lifted.
    ContextMenuOverlay* longPressARow() {
        // The table starts at y 100 with rows 60 high, so (190 - 100) / 60 = 1.5 falls in the
        // middle of the second row.
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, {150, 190});
        run(700);
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {150, 190});
        run();
        return ContextMenuOverlay::find(window.get());
    }
    // Gives null when no label has that text, so callers check the result before using it.
    static Label* titled(ContextMenuOverlay* menu, const char* title) {
        for (Label* label : menu->findChildren<Label*>())
            if (label->text() == QLatin1String(title)) return label;
        return nullptr;
    }
};
} // namespace

// The menu takes the look of the theme in force, as the system draws its own: a dark grey card
// with light titles and the dark look's red in the dark theme, a light card with dark titles in the
// light one; a theme switched while it is open recolours it.
TEST_F(ContextMenuLookTest, TheCardAndItsTitlesFollowTheTheme) {
    struct Look {
        int theme;
        QColor card, title, destructive;
    };
    // Each entry sits at the index equal to its theme number; looks[1 - look.theme] below depends
    // on that.
    const Look looks[] = {
        {0, QColor(0x2C, 0x2C, 0x2E), QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0x45, 0x3A)},
        {1, QColor(0xF2, 0xF2, 0xF2), QColor(0x1C, 0x1C, 0x1E), QColor(0xE5, 0x3E, 0x3E)},
    };
    // Returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves only
    // this lambda, and the test carries on after the call.
    auto expectLook = [this](ContextMenuOverlay* menu, const Look& look) {
        Label* keep = titled(menu, "Keep");
        Label* remove = titled(menu, "Delete");
        ASSERT_TRUE(keep && remove);
        EXPECT_EQ(keep->textColor(), look.title);
        EXPECT_EQ(menu->actionImageView(0)->tintColor(), look.title);
        EXPECT_EQ(remove->textColor(), look.destructive);
        EXPECT_EQ(menu->actionImageView(1)->tintColor(), look.destructive);
        // The card as the user sees it: between the row's edge and its title.
        const QRectF row = keep->convertRect(keep->bounds(), nullptr);
        // Positions in the window are used directly as pixel positions, which holds while the
        // picture has one pixel per point.
        const QImage picture = window->grab().toImage();
        EXPECT_EQ(picture.pixelColor(QPoint(int(row.left()) - 8, int(row.center().y()))), look.card);
        // The title as painted: its inkiest pixel, the one farthest from the card, is its colour.
        QColor ink = look.card;
        // Sums the differences of the three channels. White on the dark card gives 211 + 211 + 209
        // = 631, while the softened edges of a letter score less, so the largest distance picks
        // the full title colour.
        auto distance = [&look](QColor c) {
            return std::abs(c.red() - look.card.red()) + std::abs(c.green() - look.card.green()) + std::abs(c.blue() - look.card.blue());
        };
        for (int y = int(row.top()); y < int(row.bottom()); ++y)
            for (int x = int(row.left()); x < int(row.right()); ++x)
                if (const QColor c = picture.pixelColor(x, y); distance(c) > distance(ink)) ink = c;
        EXPECT_EQ(ink, look.title);
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.theme);
        // Set before the menu opens, so the first check covers a menu created under this theme and
        // the second one a menu recoloured while open. Over both rounds the switch is made in each
        // direction, and index 0 is left in force at the end.
        kit::Theme::setIndex(look.theme);
        ContextMenuOverlay* menu = longPressARow();
        ASSERT_NE(menu, nullptr);
        expectLook(menu, look);
        kit::Theme::setIndex(1 - look.theme);
        run();
        expectLook(menu, looks[1 - look.theme]);
        menu->dismiss();
        run();
        // Clears away the closed overlay before the next round opens its own.
        flushDeletes();
    }
}
