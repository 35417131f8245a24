// The table of screen names (one header per layer): every name code asks for is registered by its area or listed as
// not built yet, and code names screens only through the table.
#include "foundation/BVScreenName.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "shell/routing/BVAccountModuleEntry.h"
#include "shell/routing/BVHomeModuleEntry.h"
#include "shell/routing/BVPositionModuleEntry.h"
#include "shell/routing/BVTradeModuleEntry.h"
#include "shell/services/BVAppDelegate.h"
#include "trade/indicators/BVIndicatorTable.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Copies the views into owned QStrings, because the tests below need contains, join and sets of
// QString.
QStringList names(std::span<const QLatin1StringView> list) {
    QStringList out;
    for (QLatin1StringView name : list) out.append(name);
    return out;
}

class ScreenNamesTest : public testing::Test {
protected:
    // What the app registers at launch.
    void SetUp() override {
        // The navigator and the screen registry are shared by the whole process, so both are
        // emptied before registering. Otherwise a name left by an earlier test could pass for one
        // the app registers itself.
        appNavigator().reset();
        BVRouteScreens::reset();
        BVAppDelegate::registerRoutes();
    }
    void TearDown() override {
        BVRouteScreens::reset();
        appNavigator().reset();
    }
    // Both lists are filled when the fixture is constructed, before SetUp. That works because they
    // come from the constants alone and not from what is registered.
    const QStringList table = names(BVScreenName::all());
    const QStringList notBuilt = names(BVScreenName::notBuiltYet());
};

TEST_F(ScreenNamesTest, EachNameIsRegisteredOrListedAsNotBuiltNeverBoth) {
    // Offending names are collected and joined, so one run reports them all. A name passes when
    // exactly one of the two flags is true: registered but not listed, or listed but not
    // registered.
    QStringList neither, both;
    for (const QString& name : table) {
        const bool registered = BVRouteScreens::hasScreen(name);
        const bool listed = notBuilt.contains(name);
        if (!registered && !listed) neither.append(name);
        if (registered && listed) both.append(name);
    }
    EXPECT_TRUE(neither.isEmpty()) << "asked for, but neither registered nor listed as not built: "
                                   << neither.join(", ").toStdString();
    EXPECT_TRUE(both.isEmpty()) << "registered, so take them off the not-built list: " << both.join(", ").toStdString();

    // The loop above starts from the table, so it cannot see a registered name that the table
    // lacks. This one goes the other way.
    QStringList unknown;
    for (const QString& name : BVRouteScreens::registeredNames())
        if (!table.contains(name)) unknown.append(name);
    EXPECT_TRUE(unknown.isEmpty()) << "registered under a name outside the table: " << unknown.join(", ").toStdString();
}

TEST_F(ScreenNamesTest, TheTablesNamesAreDistinctAndTheNotBuiltListIsPartOfIt) {
    // A set drops repeats, so three names of which two are equal give a set of 2 against a list of
    // 3, and the sizes differ.
    EXPECT_EQ(QSet<QString>(table.begin(), table.end()).size(), table.size()) << "two constants name the same screen";
    EXPECT_EQ(QSet<QString>(notBuilt.begin(), notBuilt.end()).size(), notBuilt.size());
    for (const QString& name : notBuilt) EXPECT_TRUE(table.contains(name)) << name.toStdString();
}

// The routes and the indicator settings keep their screen names in tables of their own; each is
// one of the table's.
TEST_F(ScreenNamesTest, RouteTablesAndIndicatorScreensUseTheTablesNames) {
    std::vector<BVRouteEntry> routes;
    // The initializer list holds pointers, so the loop reads the areas' own tables; the entries
    // are copied once, into routes.
    for (const auto* area : {&BVAccountModuleEntry::routes(), &BVTradeModuleEntry::routes(), &BVPositionModuleEntry::routes(),
                             &BVHomeModuleEntry::routes()})
        routes.insert(routes.end(), area->begin(), area->end());
    for (const BVRouteEntry& route : routes) {
        EXPECT_TRUE(table.contains(route.screen)) << route.pattern;
        // A route may leave its tablet screen empty, and only a filled one has to be in the table.
        if (!route.tabletScreen.isEmpty()) { EXPECT_TRUE(table.contains(route.tabletScreen)) << route.pattern; }
    }
    // Indicator screens must also be registered. A name that is merely listed as not built
    // satisfies a route above but fails here.
    for (const BVIndicatorInfo& info : BVIndicatorTable::all()) {
        EXPECT_TRUE(table.contains(info.screenClass)) << info.name;
        EXPECT_TRUE(BVRouteScreens::hasScreen(info.screenClass)) << info.name;
    }
}

// A screen's name written out in code would escape the check above: the layers' name headers are
// the only place that spells one.
TEST_F(ScreenNamesTest, CodeNamesScreensOnlyThroughTheTable) {
    const QString source = QStringLiteral(BV_SOURCE_DIR) + QStringLiteral("/src");
    // The layers' name headers are the table.
    const QString tableFolder = QStringLiteral("foundation/screens/");
    // The closing quote must follow the word characters directly, so "BVFooViewController" is
    // captured without its quotes while "BVFoo.png" does not match at all.
    const QRegularExpression literal(QStringLiteral(R"re("(BV\w+)")re"));
    // Finds screen-like names that the table does not have yet. Table names without these endings
    // are found by the lookup in the loop.
    const QRegularExpression screenLike(QStringLiteral(R"re(^BV\w*(ViewController|VC)$)re"));
    QStringList found;
    QDirIterator files(source, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    int scanned = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        // The extra 1 drops the slash after the source folder, so the path starts with its layer
        // and can be compared with tableFolder.
        const QString relative = path.mid(source.size() + 1);
        if (relative.startsWith(tableFolder)) continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++scanned;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i)
            for (auto match = literal.globalMatch(lines.at(i)); match.hasNext();) {
                const QString name = match.next().captured(1);
                if (table.contains(name) || screenLike.match(name).hasMatch())
                    found.append(QStringLiteral("%1:%2 %3").arg(relative).arg(i + 1).arg(name));
            }
    }
    // With a wrong source folder the iterator yields no files, found stays empty and the last
    // check would pass for nothing. At least 101 scanned files are required to rule that out.
    EXPECT_GT(scanned, 100) << "the source folder was not found: " << source.toStdString();
    EXPECT_TRUE(found.isEmpty()) << "use the BVScreenName constants instead:\n" << found.join('\n').toStdString();
}

} // namespace
