// The quote log of the developer menu: stored lines newest first, anything but texts shows nothing,
// read again by a pull; the rows' look; the developer's route opens it.
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/text/AppFont.h"
#include "foundation/routing/BVRouteScreens.h"
#include "kit/controller/NavigationController.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "kit/list/TableView.h"
#include "kit/controller/Window.h"
#include "shell/BVShellScreens.h"
#include "shell/ui/BVPingShowCell.h"
#include "shell/ui/BVPingShowViewController.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

TEST(QuoteLogScreen, ShowsTheStoredLinesNewestFirst) {
    struct Case {
        QVariant stored;
        QStringList shown;
    };
    // The reader takes a list of variants as well as a string list and turns it round. One entry
    // that is not a text, such as the 2 after "a", empties the whole result instead of being
    // skipped, and a single text is not treated as a list of one.
    const Case cases[] = {
        {QVariant(), {}},
        {QVariantList{"a", "b", "c"}, {"c", "b", "a"}},
        {QStringList{"a", "b"}, {"b", "a"}},
        {QVariantList{"a", 2}, {}},
        {QStringLiteral("a"), {}},
    };
    for (const Case& c : cases) {
        sys::UserDefaults::standard().set(c.stored, QStringLiteral("PingKey"));
        EXPECT_EQ(BVPingShowViewController::storedLines(), c.shown) << c.stored.toString().toStdString();
    }
}

class QuoteLogWindow : public bvtest::WindowTest {
protected:
    // Made new for each test, since the fixture is. It enters the window in open(), so a test can
    // fill the store before the screen loads.
    BVPingShowViewController* screen = new BVPingShowViewController;
    // Puts the screen in a navigation controller, which gives it the bar the layout test measures
    // against, and runs the loop so that the view is loaded and laid out before a test reads it.
    void open() {
        window->makeKeyAndVisible();
        window->setRootViewController(new kit::NavigationController(screen));
        run();
    }
    // Drags the list down as a user would. The table's bounds are converted with a null target
    // because the gesture is made on the window, and the callback lets the helper run the event
    // loop while it drags.
    void pull() {
        kit::TableView* table = screen->showTabeView();
        bvtest::pullDown(window.get(), table->convertRect(table->bounds(), nullptr), [this](int ms) { run(ms); });
    }
    // Reads the texts from the cells rather than from the store. A row with no cell, or with one
    // of another class, is left out, so the result comes out shorter and a comparison with the
    // expected lines fails.
    QStringList shownRows() const {
        QStringList rows;
        kit::TableView* table = screen->showTabeView();
        for (int row = 0; row < table->numberOfRows(0); ++row)
            if (auto* cell = dynamic_cast<BVPingShowCell*>(table->cellForRow({0, row}))) rows << cell->titleLabel()->text();
        return rows;
    }
};

// A pull on the list reads the stored lines again; with nothing stored it stays empty.
TEST_F(QuoteLogWindow, APullReadsTheLinesAgain) {
    // Opened with nothing stored, so lines that appear later can have come from a pull alone.
    open();
    EXPECT_EQ(screen->showTabeView()->numberOfRows(0), 0);
    pull();
    EXPECT_EQ(screen->showTabeView()->numberOfRows(0), 0) << "nothing stored: still empty";
    sys::UserDefaults::standard().set(QVariantList{"tick 1", "tick 2"}, QStringLiteral("PingKey"));
    EXPECT_EQ(screen->showTabeView()->numberOfRows(0), 0) << "only a pull reads them";
    pull();
    EXPECT_EQ(shownRows(), (QStringList{"tick 2", "tick 1"}));
    // The header has to end its refreshing once the lines are read, or it would stay open above
    // the list.
    EXPECT_FALSE(screen->refreshHeader()->isRefreshing());
}

// Under the bar, the list on the page colour; each row's text wraps, medium at 14, 16 from the
// row's edges, white in the dark theme and #333333 in the light one, on a clear row.
TEST_F(QuoteLogWindow, TheRowsLookAsTheThemeSays) {
    // The long line is stored last and the list runs newest first, so it lands in row 0 and the
    // short one in row 1.
    sys::UserDefaults::standard().set(QVariantList{"a short line", QString(200, u'w')}, QStringLiteral("PingKey"));
    open();
    EXPECT_EQ(screen->title(), sys::localized(QStringLiteral("行情日志记录")));
    kit::TableView* table = screen->showTabeView();
    EXPECT_NEAR(table->frame().top(), navigationBarTotalHeight(), 0.5);
    EXPECT_NEAR(table->frame().bottom(), screen->view()->bounds().bottom(), 0.5);
    // The theme changes while the screen is open, so the colours have to follow on the cells
    // already shown, not just on newly opened ones. The run lets that change reach them.
    for (const int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        run();
        EXPECT_EQ(table->backgroundColor(), theme == 0 ? QColor("#151A20") : QColor("#FAFAFA")) << theme;
        auto* longRow = dynamic_cast<BVPingShowCell*>(table->cellForRow({0, 0}));
        auto* shortRow = dynamic_cast<BVPingShowCell*>(table->cellForRow({0, 1}));
        ASSERT_TRUE(longRow && shortRow);
        for (BVPingShowCell* cell : {longRow, shortRow}) {
            kit::Label* label = cell->titleLabel();
            EXPECT_EQ(label->textColor(), theme == 0 ? QColor("#FFFFFF") : QColor("#333333")) << theme;
            EXPECT_EQ(label->font(), appFont(scaledToWidth(14), kit::FontWeight::Medium));
            // The label's frame is compared with the content view's bounds. Checking the bottom
            // margin as well as the top proves that the row's height comes from the text: label
            // height plus 16 above and 16 below, scaled to the width.
            const QRectF inContent = label->frame();
            const QRectF content = cell->contentView()->bounds();
            EXPECT_NEAR(inContent.left(), scaledToWidth(16), 0.5);
            EXPECT_NEAR(inContent.top(), scaledToWidth(16), 0.5);
            EXPECT_NEAR(content.right() - inContent.right(), scaledToWidth(16), 0.5);
            EXPECT_NEAR(content.bottom() - inContent.bottom(), scaledToWidth(16), 0.5);
            EXPECT_EQ(cell->backgroundColor(), QColor(Qt::transparent));
        }
        // The margins count in both heights, so the long text must be taller than two short ones
        // plus another 32 scaled points. One extra line would not be enough to pass.
        EXPECT_GT(longRow->frame().height(), shortRow->frame().height() * 2) << "a long line wraps";
    }
    // The theme is process-wide and the loop ends on the light one, so the dark one is put back
    // for the tests that follow.
    kit::Theme::setIndex(0);
}

// No route opens the log; the developer's screen route does.
TEST(QuoteLogScreen, TheDeveloperScreenRouteOpensIt) {
    // Starts from an empty table, so the screen can be found only if registerScreens adds it.
    BVRouteScreens::reset();
    BVShellScreens::registerScreens();
    EXPECT_TRUE(BVRouteScreens::hasScreen(QStringLiteral("BVPingShowViewController")));
    // The made screen belongs to the caller, hence the delete below. The cast in between tells a
    // screen of the right class from some other object registered under the name.
    QObject* made = BVRouteScreens::makeScreen(QStringLiteral("BVPingShowViewController"));
    EXPECT_NE(qobject_cast<BVPingShowViewController*>(made), nullptr);
    delete made;
    BVRouteScreens::reset();
}

} // namespace
