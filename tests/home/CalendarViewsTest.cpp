// The calendar's rows and small views, configured from records: figures, tags, stars, bells,
// trends, the strip's days and the sheet's month titles, the detail's text.
#include "base/chart/LineChartView.h"
#include "base/model/BVListRefresh.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "home/calendar/days/BVCalendarDayScreens.h"
#include "home/calendar/days/BVCalendarDataViewController.h"
#include "home/calendar/days/BVCalendarEventViewController.h"
#include "home/calendar/days/BVCalendarHolidayViewController.h"
#include "home/calendar/days/BVCalendarDayViewModels.h"
#include "home/calendar/days/BVCalendarDataCell.h"
#include "home/calendar/featured/BVCalendarFeaturedViewModel.h"
#include "kit/empty/EmptyState.h"
#include "home/calendar/featured/BVCalendarEconomyViewController.h"
#include "home/calendar/days/BVCalendarDayCell.h"
#include "home/calendar/days/BVCalendarEventCell.h"
#include "home/calendar/days/BVCalendarHolidayCell.h"
#include "home/calendar/BVCalendarDetailViewController.h"
#include "home/calendar/featured/BVCalendarFeaturedCell.h"
#include "home/calendar/featured/BVCalendarFeaturedViewController.h"
#include "home/calendar/days/BVCalendarStateView.h"
#include "home/calendar/BVHomeCalendarModel.h"
#include "home/calendar/days/BVHomeCalendarRatingView.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/Color.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/BehaviorRelay.h"
#include "support/FakeRequests.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "kit/control/Button.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Every test that judges whether a release is out passes this as the present moment, so bells and
// pills depend on a row's offset from it and not on the machine's clock.
constexpr qint64 kViewsNow = 1'760'000'000;

// Builds a record with a fixed title and currency. The time travels as decimal text, the form the
// model holds. Fields not named here, such as the country code, the previous figure and the
// reminder mark, keep their defaults, and the tests below lean on that.
BVCalendarDataModel calendarRow(const QString& direction, const QString& actual, const QString& impact, qint64 at) {
    BVCalendarDataModel model;
    model.title = QStringLiteral("CPI");
    model.direction = direction;
    model.actual = actual;
    model.impactLevel = impact;
    model.currencyName = QStringLiteral("USD");
    model.datetime = QString::number(at);
    return model;
}

} // namespace

TEST(CalendarViews, DataRowShowsTagPillFiguresStarsAndBell) {
    // The rows sit on the edges. A release at exactly kViewsNow still has its bell, one a second
    // earlier has none. An empty direction hides the tag, and the pill shows in the row where
    // direction and actual are both empty. Stars take whole levels up to three: "3" gives 3, "5"
    // is capped at 3, and "2.5" or an empty level gives 0.
    struct Case {
        const char* direction;
        const char* actual;
        const char* impact;
        qint64 at;
        bool tag, pill, bell;
        int stars;
    } cases[] = {
        {"up", "1.2%", "3", kViewsNow, true, false, true, 3},
        {"slight", "", "2.5", kViewsNow + 10, true, false, true, 0},
        {"", "", "", kViewsNow - 1, false, true, false, 0},
        {"", "0", "5", kViewsNow + 1, false, false, true, 3},
    };
    // One cell goes through all the cases, as a list reuses its rows, so a tag, pill or star left
    // over from the case before would fail the next one.
    BVCalendarDataCell cell;
    for (const Case& c : cases) {
        cell.configure(calendarRow(QLatin1String(c.direction), QLatin1String(c.actual), QLatin1String(c.impact), c.at), kViewsNow);
        EXPECT_EQ(!cell.stateView()->isHidden(), c.tag) << c.direction << c.actual;
        EXPECT_EQ(!cell.unannouncedView()->isHidden(), c.pill) << c.direction << c.actual;
        EXPECT_EQ(!cell.msgButton()->isHidden(), c.bell) << c.at;
        EXPECT_EQ(cell.ratingView()->filledStars(), c.stars) << c.impact;
    }
    // These two read what the last case left. Its previous figure was not set, so the placeholder
    // shows, while its actual of "0" is a real figure and must not be taken for an empty one.
    EXPECT_EQ(cell.previousLabel()->text(), "--");
    EXPECT_EQ(cell.actualLabel()->text(), "0");
    // One row is a card with four round corners and no separator; the first of two keeps its line.
    cell.placeInCard(0, 1);
    EXPECT_TRUE(cell.lineView()->isHidden());
    // The same cell moves from the only row to the first of two, so the separator hidden by the
    // call above has to come back.
    cell.placeInCard(0, 2);
    EXPECT_FALSE(cell.lineView()->isHidden());

    BVCalendarEventCell event;
    // The time lies a minute ahead so that the bell is on show, and isAdd then decides whether it
    // is drawn as selected.
    BVCalendarDataModel added = calendarRow(QString(), QString(), QStringLiteral("2"), kViewsNow + 60);
    added.isAdd = true;
    event.configure(added, kViewsNow);
    EXPECT_TRUE(event.msgButton()->isSelected());
    EXPECT_EQ(event.ratingView()->filledStars(), 2);
    // The same cell takes a release already out: the bell, selected a moment ago, has to go.
    event.configure(calendarRow(QString(), QString(), QString(), kViewsNow - 1), kViewsNow);
    EXPECT_TRUE(event.msgButton()->isHidden());

    // A row shows the placeholder flag until configured; a reused row with an empty or unknown
    // economy shows no flag, never the previous row's.
    BVCalendarEventCell fresh;
    EXPECT_FALSE(fresh.countryImageView()->image().isNull());
    for (const char* code : {"", "XX1"}) {
        // Each round first gives the row a real flag. Without that step the empty image checked at
        // the end could simply be one that was never set, and would not prove that the old flag
        // was cleared.
        BVCalendarDataModel us = calendarRow(QString(), QString(), QString(), kViewsNow);
        us.countryCode = QStringLiteral("US");
        fresh.configure(us, kViewsNow);
        EXPECT_FALSE(fresh.countryImageView()->image().isNull());
        us.countryCode = QLatin1String(code);
        fresh.configure(us, kViewsNow);
        EXPECT_TRUE(fresh.countryImageView()->image().isNull()) << code;
    }
}

TEST(CalendarViews, EffectTagFollowsTheExactDirection) {
    sys::Localization::setLanguage(QStringLiteral("en"));
    BVCalendarStateView tag;
    // The text for the exact word "up" is kept as the reference. The capitalised word must differ
    // from it and match the text for "down", which shows that the comparison heeds case and that
    // an unknown word falls to the negative side.
    tag.configure(QStringLiteral("up"), QStringLiteral("USD"));
    const QString up = tag.titleLabel()->text();
    tag.configure(QStringLiteral("Up"), QStringLiteral("USD"));
    EXPECT_NE(tag.titleLabel()->text(), up); // "Up" is another word: negative
    EXPECT_EQ(tag.titleLabel()->text(), calendarEffectText(QStringLiteral("down"), QStringLiteral("USD")));
}

// The effect tag is drawn in the user's own rise and fall colours (either scheme), with its hint
// icon in the same colour, as an 18-high capsule; a tap on it opens the calendar's disclaimer over
// its screen. The "待公布" pill is outlined in the theme's text colour.
TEST(CalendarViews, EffectTagTakesTheUsersColoursAndOpensTheDisclaimer) {
    sys::Localization::setLanguage(QStringLiteral("en"));
    // The colour scheme is a stored user setting that outlives this test, so it is read first and
    // put back once both schemes have been tried.
    const qint64 scheme = BVUserDefaults::integer(BVUserDefaultsKey::tradeTypeKey);
    BVTradeColorManager& colours = BVTradeColorManager::shared();
    {
        BVCalendarStateView tag;
        QList<QColor> rises;
        for (qint64 trade : {0, 1}) {
            BVUserDefaults::set(trade, BVUserDefaultsKey::tradeTypeKey);
            // The manager has to reload after the setting is written, and before the table below
            // asks it for colours.
            colours.reloadColors();
            // The table is built inside the loop because its expected colours are those of the
            // scheme just loaded. "Up" and the empty direction both take the fall colour, and
            // "slight" takes a grey that belongs to neither scheme.
            struct Case {
                const char* direction;
                QColor colour;
            } cases[] = {{"up", colours.selfUpColor()}, {"Up", colours.selfDownColor()}, {"", colours.selfDownColor()},
                         {"slight", GlobalPicker::unchangedGrey()}};
            for (const Case& c : cases) {
                tag.configure(QLatin1String(c.direction), QStringLiteral("USD"));
                EXPECT_EQ(tag.titleLabel()->textColor(), c.colour) << trade << c.direction;
                EXPECT_EQ(tag.iconView()->tintColor(), c.colour) << trade << c.direction;
                // The background is the same colour at a tenth of its opacity, so text, icon and
                // capsule must change together when a reused tag gets another direction.
                EXPECT_EQ(tag.backgroundColor(), kit::withAlpha(c.colour, 0.1)) << trade << c.direction;
            }
            rises << colours.selfUpColor();
        }
        // Were both schemes to give the same rise colour, the loop above would pass even for a tag
        // that ignored the setting.
        EXPECT_NE(rises[0], rises[1]); // the two schemes swap the colours, and the tag follows
        EXPECT_NEAR(tag.intrinsicContentSize().height(), scaledToWidth(18), 0.01);
    }
    // The setting is restored and then reloaded, in that order, so that the manager's colours
    // agree with the stored value again for whatever runs next.
    BVUserDefaults::set(scheme, BVUserDefaultsKey::tradeTypeKey);
    colours.reloadColors();

    // The second half needs a real window: the frames must be laid out and the tap has to travel
    // through the window to the tag.
    kit::Window window;
    auto* screen = new kit::ViewController;
    window.setRootViewController(new kit::NavigationController(screen));
    window.makeKeyAndVisible();
    auto* tag = new BVCalendarStateView;
    screen->view()->addSubview(tag);
    tag->configure(QStringLiteral("up"), QStringLiteral("USD"));
    // The tag is measured after it is configured, because its width follows its text.
    const QSizeF size = tag->intrinsicContentSize();
    tag->setFrame({40, 200, size.width(), size.height()});
    auto* pill = new BVCalendUnannouncedView;
    screen->view()->addSubview(pill);
    window.layoutIfNeeded();
    EXPECT_LE(tag->titleLabel()->frame().right(), tag->iconView()->frame().left());
    EXPECT_LE(tag->iconView()->frame().right(), tag->bounds().width());
    // The theme colour is a list with one entry for each theme, so the expected value is picked by
    // the index of the theme in force.
    EXPECT_EQ(pill->titleLabel()->textColor(), GlobalPicker::themeTextPrimary().at(kit::Theme::index()));
    EXPECT_EQ(pill->borderColor(), GlobalPicker::themeTextPrimary().at(kit::Theme::index()));

    QStringList opened;
    // Stands in for the keywords page: it records what the route carries and returns true to say
    // that it was handled. The context must be the screen that holds the tag, not its navigation
    // controller.
    BVURLNavigator::shared().handle(QStringLiteral("bv://page/keywords"), [&](const QUrl& url, const QVariantMap&, QObject* context) {
        const QUrlQuery query(url);
        // The title travels as "a" and the text as "b". Both are percent-encoded in the address,
        // so they are fully decoded before they are compared with the localised strings.
        opened << query.queryItemValue("a", QUrl::FullyDecoded) << query.queryItemValue("b", QUrl::FullyDecoded);
        EXPECT_EQ(context, screen);
        return true;
    });
    bvtest::tapOn(&window, tag);
    // Comparing the whole list also counts the taps: one opening gives two entries, and a route
    // opened twice would give four.
    EXPECT_EQ(opened, (QStringList{sys::localized("免责声明"), sys::localized("日历列表免责声明")}));
    window.setRootViewController(nullptr);
    // Objects queued with deleteLater wait for an event loop that a plain test does not run.
    // Sending the deferred deletions by hand, after the root is detached, destroys them before the
    // next test begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// At the size it asks for, the effect tag shows its whole text ("Bearish EUR", not "Bearish EU…")
// with the icon after it, and so does the "待公布" pill, in a left-to-right and a right-to-left
// language.
TEST(CalendarViews, EffectTagAndPillShowTheirWholeText) {
    struct Case {
        const char* language;
        const char* direction;
        const char* currency;
    };
    // The languages cover Latin text of differing lengths and a script written from the right. The
    // direction decides the words and the currency is part of the text, so both change the width
    // the tag asks for.
    for (const Case& c : {Case{"en", "down", "EUR"}, Case{"en", "up", "USD"}, Case{"en", "slight", "JPY"}, Case{"de", "down", "CHF"},
                          Case{"ar", "down", "EUR"}, Case{"ar", "up", "USD"}}) {
        SCOPED_TRACE(std::string(c.language) + " " + c.direction);
        // The app's language and the window's are set to the same code, so that the words shown
        // and the side they start from agree.
        BVLanguageManager::shared().setLanguage(QLatin1String(c.language));
        kit::Window window;
        window.setLanguage(QLatin1String(c.language));
        auto* screen = new kit::ViewController;
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        auto* tag = new BVCalendarStateView;
        auto* pill = new BVCalendUnannouncedView;
        screen->view()->addSubview(tag);
        screen->view()->addSubview(pill);
        tag->configure(QLatin1String(c.direction), QLatin1String(c.currency));
        // Each view gets exactly its intrinsic size and no slack. A size that came out too small
        // for the text would show up below as a truncated label.
        tag->setFrame(QRectF(QPointF(40, 200), tag->intrinsicContentSize()));
        pill->setFrame(QRectF(QPointF(40, 260), pill->intrinsicContentSize()));
        window.layoutIfNeeded();
        EXPECT_EQ(tag->titleLabel()->text(), calendarEffectText(QLatin1String(c.direction), QLatin1String(c.currency)));
        EXPECT_FALSE(tag->titleLabel()->isTruncated()) << tag->titleLabel()->text().toStdString();
        EXPECT_FALSE(pill->titleLabel()->isTruncated()) << pill->titleLabel()->text().toStdString();
        const QRectF label = tag->titleLabel()->frame(), icon = tag->iconView()->frame();
        // A label can be untruncated and still stick out of the capsule, so its edges are checked
        // against the tag's bounds as well.
        EXPECT_GE(label.left(), 0);
        EXPECT_LE(label.right(), tag->bounds().width());
        // The icon follows the text in reading order: to the right of the label in English and
        // German, to its left in Arabic.
        if (kit::Window::isRightToLeftLanguage(QLatin1String(c.language)))
            EXPECT_LE(icon.right(), label.left());
        else
            EXPECT_LE(label.right(), icon.left());
        window.setRootViewController(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A hot release's card in a window: its figures ("--" for an empty one), its trend (rising only
// when the last value is above the one before, none under three values) and its bell (none for a
// release already out).
TEST(CalendarViews, FeaturedCardShowsFiguresTrendAndBell) {
    // The trends sit on the limits. In {1, 2, 2} the last two values are equal, so the line is
    // drawn but does not count as rising, although it ends above its start. {5, 4} has two values,
    // one too few to draw.
    struct Case {
        QList<double> trend;
        qint64 at;  // the release's time against now
        const char* previous;
        const char* forecast;
        const char* actual;
        bool drawn, rising, bellShown;
    } cases[] = {
        {{1, 2, 3}, 60, "1.2", "", "0", true, true, true},
        {{1, 2, 2}, 60, "", "3%", "", true, false, true},
        {{3, 2, 1}, -60, "0", "0", "0", true, false, false},
        {{5, 4}, -3600, "", "", "", false, false, false},
    };
    kit::Window window;
    auto* screen = new kit::ViewController;
    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    // One card is configured for each case in turn, so figures, trend and bell must all be reset
    // by configure rather than added to.
    auto* cell = new BVCalendarFeaturedCell;
    screen->view()->addSubview(cell);
    cell->setFrame(QRectF(0, 100, 345, 120));
    for (const Case& c : cases) {
        BVCalendarFeaturedHotModel model;
        model.datetime = QString::number(kViewsNow + c.at);
        model.actualTrend = c.trend;
        model.previous = QString::fromLatin1(c.previous);
        model.forecast = QString::fromLatin1(c.forecast);
        model.actual = QString::fromLatin1(c.actual);
        cell->configure(model, kViewsNow);
        window.layoutIfNeeded();
        // The order matches the card's figure labels: 0 is the previous figure, 1 the forecast, 2
        // the actual. The first character of an empty C string is its terminator, zero, which is
        // how the check below picks "--" for it. "0" is not empty and must be shown as it is.
        const char* shown[] = {c.previous, c.forecast, c.actual};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cell->figureLabel(i)->text(), *shown[i] ? QString::fromLatin1(shown[i]) : QStringLiteral("--")) << i;
        EXPECT_EQ(!cell->trendView()->isHidden(), c.drawn) << c.trend.size();
        EXPECT_EQ(cell->msgButton()->isHidden(), !c.bellShown) << c.at;
        // A hidden trend has no direction or colour to check, so the rest of the round is left
        // out.
        if (!c.drawn) continue;
        EXPECT_EQ(cell->trendView()->isRising(), c.rising) << c.trend.last();
        // The colours are asked of the manager and not written out, so the check holds in
        // whichever scheme is in force: a rising line expects the rise colour, any other the fall
        // colour.
        const QColor wanted = c.rising ? BVTradeColorManager::shared().selfUpColor() : BVTradeColorManager::shared().selfDownColor();
        const QColor other = c.rising ? BVTradeColorManager::shared().selfDownColor() : BVTradeColorManager::shared().selfUpColor();
        // The view is painted into an image because its colour can only be judged by what was
        // drawn.
        const QImage picture = cell->trendView()->grab().toImage();
        int wantedPixels = 0, otherPixels = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                // Only exact matches are counted, each comparison adding 0 or 1. Blended pixels at
                // the line's edges match neither colour, so the checks ask for at least one pixel
                // of the right colour and none of the opposite one, not for a share of the
                // picture.
                const QRgb pixel = picture.pixel(x, y);
                wantedPixels += pixel == wanted.rgb();
                otherPixels += pixel == other.rgb();
            }
        EXPECT_GT(wantedPixels, 0) << c.trend.last();
        // Since the card is reused, a stroke still in the colour of the case before would be
        // caught here.
        EXPECT_EQ(otherPixels, 0) << c.trend.last();
    }
}

TEST(CalendarViews, StripDaysAroundADateAndMonthTitles) {
    const QDateTime picked(QDate(2026, 3, 1), QTime(9, 30));
    const QList<BVHomeCalendarModel> days = BVHomeCalendarModel::makeDays(picked, QStringLiteral("en"));
    // The strip holds 60 days before the picked one, the day itself and 60 after it. This has to
    // stop the test on failure, because the lines below index into the list.
    ASSERT_EQ(days.size(), 121);
    EXPECT_EQ(days[60].date, picked);
    // Counting back from 1 March 2026, 28 days lead to 1 February, 59 to 1 January and 60 to 31
    // December, so the strip crosses a year. Forward, 30 days lead to 31 March and 60 to 30 April.
    EXPECT_EQ(days.first().date.date(), QDate(2025, 12, 31));
    EXPECT_EQ(days.last().date.date(), QDate(2026, 4, 30));
    EXPECT_EQ(days[60].year, "2026");
    // Month and day are text padded to two digits, ready to be shown.
    EXPECT_EQ(days[60].month, "03");
    EXPECT_EQ(days[60].day, "01");
    EXPECT_EQ(days[60].week, "Sun");
    // Stepping by days keeps the picked time of day: the first entry is also at 9:30.
    EXPECT_EQ(days.first().date.time(), picked.time());

    const QDate march(2026, 3, 1);
    EXPECT_EQ(calendarMonthTitle(march, QStringLiteral("zh-Hans")), QStringLiteral("2026年3月"));
    EXPECT_EQ(calendarMonthTitle(march, QStringLiteral("en")), QStringLiteral("Mar 2026"));
    // The Arabic title is compared with what Qt's own locale writes, so month name and digits
    // follow the locale data instead of a string fixed here.
    EXPECT_EQ(calendarMonthTitle(march, QStringLiteral("ar")), QLocale(QStringLiteral("ar")).toString(march, QStringLiteral("MMMM yyyy")));
}

TEST(CalendarViews, DetailTextKeepsTheWordsOfItsLinks) {
    // Anchor tags are taken out whole, whatever their attributes and their order, and the words
    // between them stay. A lone ">" in running text is kept, so "> 2%" is not mistaken for markup.
    // Of other tags the opening one stays as written, and the closing one loses its "</".
    struct Case {
        const char* content;
        const char* shown;
    } cases[] = {
        {"See <a href=\"https://x\">the notes</a>.", "See the notes."},
        {"Canada rose > 2%", "Canada rose > 2%"},
        {"<p>One</p> <b>two</b>", "<p>Onep> <b>twob>"},
        {"<a class=\"x\" href=\"bv://calendar/detail?a=1\">previous</a>", "previous"},
    };
    for (const Case& c : cases) EXPECT_EQ(calendarDetailContent(QString::fromUtf8(c.content)), QString::fromUtf8(c.shown)) << c.content;
}

// A release row is as high as its wrapped title makes it, with the tag as wide as the language
// writes it: a long title never runs into the figures, in German (a wide "small effect" tag) and
// in Arabic, on a phone and on a tablet.
TEST(CalendarViews, ReleaseRowsGrowWithTheirTitleInEveryLanguage) {
    const QString german = QStringLiteral(
        "Vorläufiger harmonisierter Verbraucherpreisindex der Eurozone ohne Energie, Nahrungsmittel, Alkohol und Tabak im Jahresvergleich");
    const QString arabic = QStringLiteral(
        "مؤشر أسعار المستهلكين المنسق الأولي لمنطقة اليورو باستثناء الطاقة والغذاء والكحول والتبغ على أساس سنوي مع التعديل الموسمي");
    struct Case {
        const char* language;
        QString title;
        bool tablet;
    } cases[] = {{"de", german, false}, {"ar", arabic, false}, {"de", german, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        kit::Window window(c.tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        window.setLanguage(QLatin1String(c.language));
        auto requests = std::make_shared<bvtest::FakeRequests>();
        // The three rows are made to be compared. The first has a short title and a tag, the
        // second a long title beside a "slight" tag, and the third the same long title with no
        // direction, hence no tag.
        const QJsonArray rows{QJsonObject{{"id", 1}, {"title", "CPI"}, {"direction", "up"}, {"currencyName", "EUR"}, {"actual", "1.2%"}},
                              QJsonObject{{"id", 2}, {"title", c.title}, {"direction", "slight"}, {"actual", "2.9%"}},
                              QJsonObject{{"id", 3}, {"title", c.title}}};
        requests->answers.insert_or_assign(bvtest::Endpoint("app.flash_news/finance"), sys::JSON(QJsonObject{{"list", rows}}));
        rx::BehaviorRelay<QSet<QString>> reminders{{}};
        auto* screen = new BVCalendarDataViewController;
        screen->setViewModel(std::make_shared<BVCalendarDataViewModel>(
            BVCalendarDayListViewModel::Services{requests, reminders.asObservable(), QTimeZone::utc()}));
        // The day is set before the window shows the screen, in the same time zone as the
        // services, so that the first load has a day to ask for.
        screen->currentDate.emplace(QDateTime(QDate(2026, 3, 2), QTime(12, 0), QTimeZone::utc()));
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        // The answer may arrive after the window is shown, so the test waits for the rows, laying
        // out on each try. Nothing can be measured until all three are there.
        ASSERT_TRUE(bvtest::waitUntil([&] {
            window.layoutIfNeeded();
            return screen->list().size() == 3;
        }));
        // The checks are a lambda so that they can run again after the turn. An ASSERT in here
        // leaves only the lambda, not the test, and that needs a lambda that returns nothing.
        const auto rowsFitTheirTitles = [&] {
            window.layoutIfNeeded();
            kit::CollectionView* list = screen->collectionView();
            list->layoutIfNeeded();
            double heights[3] = {};
            for (int i = 0; i < 3; ++i) {
                // The cells are fetched afresh on each run, because a new layout may have put
                // others in their place.
                auto* cell = qobject_cast<BVCalendarDataCell*>(list->cellForItem(kit::IndexPath::forItem(i, 0)));
                ASSERT_NE(cell, nullptr) << i;
                const QRectF title = cell->titleLabel()->frame();
                // The height the text needs is worked out from the width the label really got, so
                // a row measured for a wider title would fail. The half point absorbs rounding.
                EXPECT_GE(title.height() + 0.5, wrappedTextHeight(cell->titleLabel()->text(), cell->titleLabel()->font(), title.width())) << i;
                EXPECT_LE(title.bottom(), cell->previousLabel()->frame().top() + 0.5) << i;
                EXPECT_NEAR(cell->frame().width(), list->bounds().width() - scaledToWidth(28), 0.5) << i;
                // All but the title has a fixed height of 94, scaled. A row's height is therefore
                // that plus its title's, and any difference means that the measured and the laid
                // out title disagree.
                EXPECT_NEAR(cell->frame().height(), scaledToWidth(94) + title.height(), 1) << i;
                heights[i] = cell->frame().height();
            }
            // The long titles take several lines; the one beside the tag wraps before it.
            EXPECT_GE(heights[1], heights[0] + scaledToWidth(20));
            // Rows two and three share one title, but the tag narrows the second's, so it needs at
            // least as many lines.
            EXPECT_GE(heights[1], heights[2]);
        };
        rowsFitTheirTitles();
        if (c.tablet) {
            // Turned, the rows on screen take the new width and are measured again.
            window.setProfile(kit::DeviceProfile::tablet(), kit::Orientation::Landscape);
            rowsFitTheirTitles();
        }
        window.setRootViewController(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The events and holiday pages in a window, fed by a fake server: the day's rows drawn as one card
// (a lone row round on all four corners without a separator; of three, the first round at the top,
// the middle square, the last round at the bottom without a separator), a tap on a row opening its
// detail by route, and another day in the strip loading under the blocking overlay, not the inline
// cover, until its rows replace the old ones; the same day again sends nothing.
TEST(CalendarViews, EventAndHolidayPagesDrawOneCardAndFollowTheDay) {
    // The type is both the name in the failure trace and the value the request must carry, which
    // tells the two pages apart at the one endpoint they share.
    struct Page {
        const char* type;
        // Both builders hand back the common base, so a single body can drive either page. Each
        // sets its view model while the concrete screen type is still at hand.
        std::function<BVCalendarDayListScreenCore*(BVCalendarDayListViewModel::Services)> make;
    };
    const Page pages[] = {{"event",
                           [](BVCalendarDayListViewModel::Services services) {
                               auto* screen = new BVCalendarEventViewController;
                               screen->setViewModel(std::make_shared<BVCalendarEventViewModel>(std::move(services)));
                               return static_cast<BVCalendarDayListScreenCore*>(screen);
                           }},
                          {"holiday", [](BVCalendarDayListViewModel::Services services) {
                               auto* screen = new BVCalendarHolidayViewController;
                               screen->setViewModel(std::make_shared<BVCalendarHolidayViewModel>(std::move(services)));
                               return static_cast<BVCalendarDayListScreenCore*>(screen);
                           }}};
    // Builds a server answer with one entry for each id, in the order given. The ids come back
    // later in the route a tapped row opens.
    const auto rows = [](std::initializer_list<int> ids) {
        QJsonArray list;
        for (int id : ids) list.append(QJsonObject{{"id", id}, {"title", QStringLiteral("Entry %1").arg(id)}, {"countryCode", "US"}});
        return sys::JSON(QJsonObject{{"list", list}});
    };
    const bvtest::Endpoint endpoint("app.flash_news/finance");
    for (const Page& page : pages) {
        SCOPED_TRACE(page.type);
        kit::Window window(kit::DeviceProfile::phone());
        auto requests = std::make_shared<bvtest::FakeRequests>();
        rx::BehaviorRelay<QSet<QString>> reminders{{}};
        BVCalendarDayListScreenCore* screen = page.make({requests, reminders.asObservable(), QTimeZone::utc()});
        const QDateTime first(QDate(2026, 3, 2), QTime(12, 0), QTimeZone::utc());
        screen->currentDate.emplace(first);
        // The first load runs under the inline cover, not the blocking overlay.
        requests->hold(endpoint);
        // With the answer held back, the page stays in its loading state for as long as the checks
        // below need it.
        window.setRootViewController(new kit::NavigationController(screen));
        window.makeKeyAndVisible();
        window.layoutIfNeeded();
        EXPECT_NE(screen->view()->viewWithTag(BVLoading::coverTag), nullptr);
        EXPECT_EQ(BVProgressHUD::loadingClaims(), 0);
        // Lets the held request finish with three rows. After that the cover must be gone
        // altogether, not merely hidden.
        requests->release(endpoint, rows({57, 58, 59}));
        ASSERT_TRUE(bvtest::waitUntil([&] {
            window.layoutIfNeeded();
            return screen->list().size() == 3;
        }));
        EXPECT_EQ(screen->view()->viewWithTag(BVLoading::coverTag), nullptr);
        EXPECT_EQ(requests->lastBody(endpoint).value("type").toString(), QLatin1String(page.type));
        // Checks the list as one card of the given number of rows, and serves for three rows and
        // for a single one.
        const auto card = [&](int count) {
            window.layoutIfNeeded();
            kit::CollectionView* list = screen->collectionView();
            list->layoutIfNeeded();
            ASSERT_EQ(list->numberOfItems(0), count);
            for (int i = 0; i < count; ++i) {
                auto* cell = qobject_cast<BVCalendarDayCell*>(list->cellForItem(kit::IndexPath::forItem(i, 0)));
                ASSERT_NE(cell, nullptr) << i;
                // A lone row is both top and bottom, so its corner masks are joined and all four
                // corners are round. Of three rows, the middle one is neither: radius 0, an empty
                // mask and a visible line.
                const bool top = i == 0, bottom = i == count - 1;
                EXPECT_EQ(cell->contentView()->cornerRadius(), top || bottom ? 14 : 0) << i;
                EXPECT_EQ(cell->contentView()->maskedCorners(), (top ? unsigned(kit::TopCorners) : 0u) | (bottom ? unsigned(kit::BottomCorners) : 0u)) << i;
                // The separator must also be reachable by its tag, and the view found that way has
                // to be the very one that lineView returns.
                EXPECT_EQ(cell->viewWithTag(100), cell->lineView()) << i;
                EXPECT_EQ(cell->lineView()->isHidden(), bottom) << i;
            }
        };
        card(3);

        QStringList opened;
        // The route is caught here instead of opening a detail page. Its context is the navigation
        // controller, unlike the disclaimer's, which is the screen itself.
        appNavigator().handle(QStringLiteral("bv://calendar/detail"), [&](const QUrl& url, const QVariantMap&, QObject* context) {
            opened << url.toString();
            EXPECT_EQ(context, screen->navigationController());
            return true;
        });
        kit::CollectionViewCell* row = screen->collectionView()->cellForItem(kit::IndexPath::forItem(0, 0));
        bvtest::tapOn(&window, row);
        EXPECT_EQ(opened, QStringList{QStringLiteral("bv://calendar/detail?a=57")});

        // Another day: the overlay blocks until its one row arrives.
        const int sent = requests->count(endpoint);
        requests->hold(endpoint);
        // Accepting a new date is what a choice in the strip amounts to for the screen, and it
        // must send one request at once, with no further prompting.
        screen->currentDate->accept(first.addDays(1));
        window.layoutIfNeeded();
        EXPECT_EQ(requests->count(endpoint), sent + 1);
        EXPECT_GT(BVProgressHUD::loadingClaims(), 0);
        // The old rows are still on screen at this point, so the inline cover must not return: the
        // overlay alone marks the wait.
        EXPECT_EQ(screen->view()->viewWithTag(BVLoading::coverTag), nullptr);
        requests->release(endpoint, rows({60}));
        window.layoutIfNeeded();
        EXPECT_EQ(BVProgressHUD::loadingClaims(), 0);
        // The new answer replaces the rows: were 60 added to the old three, the count here would
        // be four.
        card(1);
        screen->currentDate->accept(first.addDays(1));
        window.layoutIfNeeded();
        EXPECT_EQ(requests->count(endpoint), sent + 1) << "the same day again";

        // The handler refers to locals of this round, the list of opened routes and the screen, so
        // it is taken off the shared navigator before they go out of scope.
        appNavigator().reset();
        window.setRootViewController(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An economy's page in a window, fed by a fake server: titled with the economy's name, it asks for
// the economy's code; its cards are the screen's width less 28 wide (again after a tablet turns)
// and 12 apart, and a tap on one opens the detail with its id as it came (an empty id too); with no
// releases the empty state shows and no card.
TEST(CalendarViews, AnEconomysPageAsksForItsCodeAndItsCardsOpenTheirDetail) {
    kit::Window window(kit::DeviceProfile::tablet());
    auto requests = std::make_shared<bvtest::FakeRequests>();
    const bvtest::Endpoint endpoint("app.flash_news/finance");
    requests->answers.insert_or_assign(
        endpoint, sys::JSON(QJsonObject{{"list", QJsonArray{QJsonObject{{"id", "20815069"}, {"title", "Euro area CPI"}, {"countryCode", "EMU"}},
                                                            QJsonObject{{"id", ""}, {"title", "Euro area PMI"}, {"countryCode", "EMU"}}}}}));
    rx::BehaviorRelay<QSet<QString>> reminders{{}};
    auto* screen = new BVCalendarEconomyViewController;
    screen->setViewModel(std::make_shared<BVCalendarEconomyViewModel>(BVCalendarServices{requests, reminders.asObservable()}, QDateTime::currentDateTime()));
    // Code and name are set before the window shows the screen, since its title and its first
    // request are made from them.
    screen->countryCode = QStringLiteral("EMU");
    screen->currencyName = sys::localized(QStringLiteral("欧盟货币联盟"));
    auto* navigation = new kit::NavigationController(screen);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    kit::CollectionView* list = screen->collectionView();
    ASSERT_TRUE(bvtest::waitUntil([&] {
        window.layoutIfNeeded();
        return list->numberOfItems(0) == 2;
    }));
    EXPECT_EQ(screen->title(), sys::localized(QStringLiteral("欧盟货币联盟")));
    EXPECT_EQ(requests->lastBody(endpoint).value("country").toString(), QStringLiteral("EMU"));
    // The cards have one fixed height whatever their title, so the same figures must hold before
    // and after the turn.
    const auto cardsFitTheWidth = [&] {
        window.layoutIfNeeded();
        list->layoutIfNeeded();
        kit::CollectionViewCell* first = list->cellForItem(kit::IndexPath::forItem(0, 0));
        kit::CollectionViewCell* second = list->cellForItem(kit::IndexPath::forItem(1, 0));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NEAR(first->frame().width(), window.bounds().width() - scaledToWidth(28), 0.5);
        EXPECT_NEAR(first->frame().height(), scaledToWidth(116), 0.5);
        EXPECT_NEAR(second->frame().top() - first->frame().bottom(), scaledToWidth(12), 0.5);
    };
    cardsFitTheWidth();
    // Only the window's profile changes here. The list has to notice the new width by itself and
    // lay its cards out again.
    window.setProfile(kit::DeviceProfile::tablet(), kit::Orientation::Landscape);
    cardsFitTheWidth();

    QStringList opened;
    // Records the whole address, so that the check covers the id exactly as written, and a missing
    // parameter could not pass for an empty one.
    appNavigator().handle(QStringLiteral("bv://calendar/detail"), [&](const QUrl& url, const QVariantMap&, QObject* context) {
        opened << url.toString();
        EXPECT_EQ(context, navigation);
        return true;
    });
    for (int i : {0, 1}) {
        kit::CollectionViewCell* card = list->cellForItem(kit::IndexPath::forItem(i, 0));
        bvtest::tapOn(&window, card);
    }
    // The second card's empty id still makes a route, ending in "a=". The order of the entries
    // shows that each tap reached its own card.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("bv://calendar/detail?a=20815069"), QStringLiteral("bv://calendar/detail?a=")}));
    EXPECT_FALSE(kit::EmptyState::of(list)->isShown());

    // A pull that brings nothing: the empty state, no card.
    requests->answers.insert_or_assign(endpoint, sys::JSON(QJsonObject{{"list", QJsonArray{}}}));
    // Feeds the view model the signal a pull on the list gives, so the refresh runs without a
    // simulated drag. The new answer must be in place before this; insert_or_assign replaces the
    // one stored under the same endpoint, where a plain insert would keep it.
    screen->viewModel().refreshInputs.beginHeaderRefresh.onNext({});
    // Waits for the cards to go before looking at the empty state, because the list changes only
    // once the answer has been handled.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        window.layoutIfNeeded();
        return list->numberOfItems(0) == 0;
    }));
    EXPECT_TRUE(kit::EmptyState::of(list)->isShown());
    // Dropped before the locals the handler refers to, the opened list and the navigation pointer,
    // come to an end.
    appNavigator().reset();
    window.setRootViewController(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The event and holiday lists' rows are one fixed size each, the list's width less its insets.
TEST(CalendarViews, EventAndHolidayRowsTakeTheirFixedHeights) {
    kit::Window window(kit::DeviceProfile::phone());
    kit::CollectionView list(std::make_unique<kit::CollectionViewFlowLayout>());
    list.setFrame({0, 0, 375, 600});
    BVCalendarEventViewController events;
    BVCalendarHolidayViewController holidays;
    // The heights are design values and are scaled in the check. The width starts from the list's
    // real 375 points, and only the 28 taken off it are scaled.
    struct Case {
        BVCalendarDayListScreenCore* screen;
        double height;
    } cases[] = {{&events, 66}, {&holidays, 50}};
    for (const Case& c : cases)
        EXPECT_EQ(c.screen->sizeForItem(&list, nullptr, kit::IndexPath::forItem(0, 0)), QSizeF(375 - scaledToWidth(28), scaledToWidth(c.height)))
            << c.height;

    // Inside the rows: an event's flag is 16 (a release's 14), a holiday's 16 with its title 12
    // after it; both hairlines run 14 in from the sides, a release's 12.
    BVCalendarDataModel record = calendarRow(QString(), QString(), QStringLiteral("2"), kViewsNow);
    record.countryCode = QStringLiteral("US");
    const double width = 375 - scaledToWidth(28);
    BVCalendarEventCell event;
    event.configure(record, kViewsNow);
    BVCalendarHolidayCell holiday;
    holiday.configure(record);
    BVCalendarDataCell release;
    release.configure(record, kViewsNow);
    // The frames are given by hand, without a list. The 66 and 50 are the rows' own heights, while
    // the release's 160 is just a height for this test, as such a row otherwise grows with its
    // title.
    struct Row {
        BVCalendarDayCell* cell;
        double height, flag, line;
    } rows[] = {{&event, 66, 16, 14}, {&holiday, 50, 16, 14}, {&release, 160, 14, 12}};
    for (const Row& r : rows) {
        r.cell->setFrame({0, 0, width, scaledToWidth(r.height)});
        r.cell->layoutIfNeeded();
        // A frame is relative to the view's direct parent, so the bounds are converted into the
        // cell's coordinates. The insets are then measured from the row's own edges, however
        // deeply the flag or the line is nested.
        const QRectF flag = r.cell->countryImageView()->convertRect(r.cell->countryImageView()->bounds(), r.cell);
        EXPECT_NEAR(flag.width(), scaledToWidth(r.flag), 0.01) << r.height;
        EXPECT_NEAR(flag.left(), scaledToWidth(14), 0.01) << r.height;
        const QRectF line = r.cell->lineView()->convertRect(r.cell->lineView()->bounds(), r.cell);
        EXPECT_NEAR(line.left(), scaledToWidth(r.line), 0.01) << r.height;
        // The right inset is the row's width less the line's right edge, and must equal the left
        // one.
        EXPECT_NEAR(width - line.right(), scaledToWidth(r.line), 0.01) << r.height;
    }
    const QRectF holidayTitle = holiday.titleLabel()->convertRect(holiday.titleLabel()->bounds(), &holiday);
    // Inset 14, flag 16 and gap 12 add up to 42, scaled as one sum.
    EXPECT_NEAR(holidayTitle.left(), scaledToWidth(14 + 16 + 12), 0.01);
}
