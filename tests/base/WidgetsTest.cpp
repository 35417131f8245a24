/*
 * Checks small base pieces on their own: chart points, hex colours, a delegate tied to its
 * target's life, interface direction, and the offline strip with the monitor it follows. For the
 * strip, a test sets a connection on the monitor and reads the strip's state straight after. The
 * language manager and the reachability monitor are shared by the whole process, so what one test
 * sets stays set for the next. The tests that use them therefore set their own starting state, and
 * those on the monitor end on Wi-Fi.
 */
#include "base/model/BVDelegate.h"
#include "base/navbar/BVNavigationLoadView.h"
#include "base/chart/LineChartView.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "kit/Color.h"
#include "kit/anim/Clock.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"

#include <QObject>
#include <gtest/gtest.h>

using Connection = sys::Reachability::Connection;

TEST(LineChartView, PlacesTheLowestOnTheMiddleLineAndTheHighestOnTop) {
    const QRectF rect(0, 0, 100, 40);
    const auto points = LineChartView::linePoints({1, 2, 3}, rect);
    ASSERT_EQ(points.size(), 3u);
    // Height 40 puts the lowest value at 20 and the highest at 0; 2 lies halfway between 1 and 3,
    // so it lands at 10. The x positions divide the width evenly from edge to edge.
    EXPECT_EQ(points[0], QPointF(0, 20));
    EXPECT_EQ(points[1], QPointF(50, 10));
    EXPECT_EQ(points[2], QPointF(100, 0));
    const auto flat = LineChartView::linePoints({5, 5}, rect);
    // Equal values leave no range to scale by, so both lie on the middle line.
    EXPECT_EQ(flat[0].y(), 20);
    EXPECT_EQ(flat[1].y(), 20);
    EXPECT_TRUE(LineChartView::linePoints({7}, rect).empty());
    EXPECT_TRUE(LineChartView::linePoints({}, rect).empty());
}

TEST(HexColor, ReadsTheLastSixDigitsOfTheNumber) {
    struct Case {
        const char* text;
        QColor color;
    };
    const Case cases[] = {
        {"#FFF", QColor(0, 15, 255)}, {"80FF0000", QColor(255, 0, 0)}, {" #1a2b3c\n", QColor(26, 43, 60)},
        {"zz", QColor(0, 0, 0)},
    };
    // The digits are read as one number whose low 24 bits give the colour: #FFF is 0x000FFF, not
    // white, and 80FF0000 loses its leading 80. Surrounding space is ignored, and zz gives black.
    for (const Case& c : cases) EXPECT_EQ(kit::hexColor(QString::fromLatin1(c.text)), c.color) << c.text;
}

TEST(BVDelegate, CallsTheHandlerOnlyWhileTheTargetLives) {
    BVDelegate<int, QString> delegate;
    EXPECT_FALSE(delegate.invoke(1).has_value());
    auto target = std::make_unique<QObject>();
    target->setObjectName(QStringLiteral("first"));
    int calls = 0;
    delegate.attach(target.get(), [&](QObject& t, int v) -> std::optional<QString> {
        ++calls;
        return t.objectName() + QString::number(v);
    });
    EXPECT_EQ(delegate.invoke(2), QStringLiteral("first2"));
    delegate.attach(target.get(), [](QObject&, int) -> std::optional<QString> { return QStringLiteral("second"); });
    EXPECT_EQ(delegate.invoke(2), QStringLiteral("second"));
    EXPECT_EQ(calls, 1) << "the second attach replaces the first";
    // The delegate does not keep its target alive: once the target is gone the result is empty,
    // although the attached handler makes no use of it.
    target.reset();
    EXPECT_FALSE(delegate.invoke(3).has_value());
}

TEST(RightToLeft, FollowsTheInterfaceLanguageAtEachCall) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    EXPECT_TRUE(isInterfaceRightToLeft());
    BVLanguageManager::shared().setLanguage(QStringLiteral("he"));
    EXPECT_TRUE(isInterfaceRightToLeft());
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    EXPECT_FALSE(isInterfaceRightToLeft());
}

TEST(NavigationLoadView, ShowsAndSpinsOnlyWhileOffline) {
    auto clock = rx::TestScheduler::make();
    kit::Clock::Mock mock(clock);
    sys::Reachability& monitor = sys::Reachability::shared();
    // Offline comes before the strip is made, since the first checks are about a strip that sees
    // no change of connection after its creation.
    monitor.setConnection(Connection::Unavailable);
    kit::Window window(kit::DeviceProfile::tablet());
    window.makeKey();
    auto* strip = new BVNavigationLoadView;
    window.setContentView(strip);
    window.layoutIfNeeded();
    EXPECT_FALSE(strip->isHidden()) << "made offline: shown at once";
    EXPECT_TRUE(strip->isSpinning()) << "spinning once in a window";
    EXPECT_DOUBLE_EQ(strip->contentView()->frame().height(), 50) << "a tablet's bar height";

    monitor.setConnection(Connection::WiFi);
    EXPECT_TRUE(strip->isHidden());
    EXPECT_FALSE(strip->isSpinning());
    monitor.setConnection(Connection::Unavailable);
    EXPECT_FALSE(strip->isHidden());
    EXPECT_TRUE(strip->isSpinning());
    monitor.setConnection(Connection::Cellular);
    EXPECT_TRUE(strip->isHidden());
    monitor.setConnection(Connection::WiFi);
}

TEST(Reachability, PathsReduceToConnectionsAndRepeatsAreNotChanges) {
    using Path = sys::Reachability::Path;
    struct Case {
        // The first flag rules the others: without it the path is Unavailable even when the Wi-Fi
        // flag is set.
        Path path;
        Connection connection;
    };
    const Case cases[] = {
        {{false, true, false}, Connection::Unavailable},
        {{true, true, true}, Connection::WiFi},   // Wi-Fi wins over cellular
        {{true, false, true}, Connection::Cellular},
        {{true, false, false}, Connection::WiFi}, // wired and other media count as Wi-Fi
    };
    sys::Reachability& monitor = sys::Reachability::shared();
    std::vector<Connection> changes;
    int readings = 0;
    // Declared after the vector and the counter, so it is destroyed first and ends the
    // subscriptions before what they write to is gone.
    rx::DisposeBag bag;
    // Set before subscribing: each subscription starts with the current value, so the four cases
    // below give five entries, the first one being this Wi-Fi path.
    monitor.setPath({true, true, false});
    monitor.connectionChanges().subscribe([&](Connection c) { changes.push_back(c); }).disposed(bag);
    monitor.pathUpdates().subscribe([&](const Path&) { ++readings; }).disposed(bag);
    for (const Case& c : cases) {
        EXPECT_EQ(sys::Reachability::connectionOf(c.path), c.connection);
        monitor.setPath(c.path);
        EXPECT_EQ(monitor.connection(), c.connection);
    }
    EXPECT_EQ(changes, (std::vector<Connection>{Connection::WiFi, Connection::Unavailable, Connection::WiFi,
                                                Connection::Cellular, Connection::WiFi}));
    EXPECT_EQ(readings, 5) << "every reading reaches the path listeners, repeats included";
}
