// The quote log of the developer menu: stored lines newest first, anything but texts shows nothing.
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/controller/Window.h"
#include "shell/ui/BVPingShowViewController.h"
#include "sys/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

TEST(QuoteLogScreen, ShowsTheStoredLinesNewestFirst) {
    struct Case {
        QVariant stored;
        QStringList shown;
    };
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

TEST(QuoteLogScreen, RefreshingReadsTheLinesAgain) {
    kit::Window window;
    window.makeKey();
    auto* screen = new BVPingShowViewController;
    window.setRootViewController(new kit::NavigationController(screen));
    window.layoutIfNeeded();
    EXPECT_EQ(screen->showTabeView()->numberOfRows(0), 0);
    sys::UserDefaults::standard().set(QVariantList{"tick 1", "tick 2"}, QStringLiteral("PingKey"));
    screen->refresh();
    EXPECT_EQ(screen->list(), (QStringList{"tick 2", "tick 1"}));
    EXPECT_EQ(screen->showTabeView()->numberOfRows(0), 2);
}

} // namespace
