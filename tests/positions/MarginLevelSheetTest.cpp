// The margin-level rules sheet driven by taps: "调整资产" closes it and then hands the decision back
// (the demo account to `demoCompletion`, a real one to `completion` with the verification state);
// "知道了" only closes it. Both buttons are as wide as their titles and 60 on either side.
#include "base/sheet/BVPanModal.h"
#include "base/text/AppFont.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "kit/scroll/ScrollView.h"
#include "base/display/ScreenMetrics.h"
#include "kit/list/TableView.h"
#include "positions/sheets/BVMarginLevelViewController.h"
#include "positions/sheets/BVMarginLevelViews.h"
#include "foundation/BVLanguageManager.h"
#include "support/Looks.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/theme/Theme.h"

#include <gtest/gtest.h>

namespace {

struct MarginLevelSheetTest : bvtest::WindowTest {
    BVSessionStore session;
    BVAccountStore account;

    // The sheet presented over a plain page of the window.
    BVMarginLevelViewController* presentSheet() {
        auto* page = new kit::ViewController;
        window->setRootViewController(page);
        window->makeKeyAndVisible();
        run();
        auto* sheet = new BVMarginLevelViewController({&session, &account});
        presentPanModal(page, sheet);
        run();
        return sheet;
    }
};

} // namespace

TEST_F(MarginLevelSheetTest, AdjustClosesThenHandsTheAccountsChoiceBackAndGotItOnlyCloses) {
    const struct {
        const char* button;
        const char* demoMode;
        std::optional<QString> realName;  // the stored user's verification state, none without a user
        int demoCalls;
        QStringList depositCalls;
    } cases[] = {
        {"调整资产", "1", QStringLiteral("0"), 1, {}},
        {"调整资产", "0", QStringLiteral("2"), 0, {QStringLiteral("2")}},
        {"调整资产", "0", std::nullopt, 0, {QString()}},
        {"知道了", "0", QStringLiteral("1"), 0, {}},
    };
    for (const auto& c : cases) {
        BVSessionStore session;
        BVAccountStore account;
        account.demoAccount().accept(QString::fromUtf8(c.demoMode));
        if (c.realName) {
            BVUserModel user;
            user.isRealName = *c.realName;
            session.userModel().accept(user);
        }
        auto* page = new kit::ViewController;
        window->setRootViewController(new kit::NavigationController(page));
        window->makeKeyAndVisible();
        run();
        auto* sheet = new BVMarginLevelViewController({&session, &account});
        int demoCalls = 0;
        QStringList depositCalls;
        bool closedFirst = true;
        sheet->demoCompletion = [&] {
            ++demoCalls;
            closedFirst = closedFirst && !page->presentedViewController();
        };
        sheet->completion = [&](const QString& state) {
            depositCalls << state;
            closedFirst = closedFirst && !page->presentedViewController();
        };
        presentPanModal(page, sheet);
        run();
        ASSERT_EQ(page->presentedViewController(), sheet);
        for (const char* title : {"调整资产", "知道了"}) {
            kit::Button* button = bvtest::buttonTitled(sheet, title);
            ASSERT_NE(button, nullptr) << title;
            EXPECT_NEAR(button->frame().width(), button->titleLabel()->sizeThatFits({1000, 100}).width() + 120, 2) << title;
            EXPECT_NEAR(button->frame().center().x(), sheet->view()->bounds().center().x(), 1) << title;
        }
        kit::Button* button = bvtest::buttonTitled(sheet, c.button);
        bvtest::tapOn(window.get(), button);
        run(1000);
        EXPECT_EQ(page->presentedViewController(), nullptr) << c.button << " " << c.demoMode;
        EXPECT_EQ(demoCalls, c.demoCalls) << c.button << " " << c.demoMode;
        EXPECT_EQ(depositCalls, c.depositCalls) << c.button << " " << c.demoMode;
        EXPECT_TRUE(closedFirst) << "the decision is handed back once the sheet has gone";
    }
}

// On either phone the sheet's table scrolls to its end: the last section's title and its paragraph
// stand whole inside the visible part of the table once it is scrolled down as far as it goes.
TEST_F(MarginLevelSheetTest, TheLastHeadingAndParagraphScrollIntoSightOnEitherPhone) {
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::phoneCompact()}) {
        window = std::make_unique<kit::Window>(profile);
        forgetDeviceFacts();
        BVMarginLevelViewController* sheet = presentSheet();
        auto* scroll = sheet->view()->findChild<kit::ScrollView*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_LE(scroll->convertRect(scroll->bounds(), nullptr).bottom(), window->bounds().height() + 0.5);
        // Fingers push the text up, each held a moment before it lets go, until it goes no further.
        const QRectF area = scroll->convertRect(scroll->bounds(), nullptr);
        for (int drag = 0; drag < 4; ++drag) {
            const double x = area.center().x(), from = area.bottom() - 20;
            bvtest::mouse(window.get(), QEvent::MouseButtonPress, {x, from});
            for (double y = from; y >= area.top() + 20; y -= 10) {
                run(16);
                bvtest::mouse(window.get(), QEvent::MouseMove, {x, y});
            }
            run(200);
            bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {x, area.top() + 20});
            run(2000);
        }
        EXPECT_EQ(window->rootViewController()->presentedViewController(), sheet) << "pushing the text up leaves the sheet open";
        EXPECT_NEAR(scroll->contentOffset().y(), std::max(0.0, scroll->contentSize().height() - scroll->bounds().height()), 1);
        // The last section's title and its paragraph.
        auto* table = qobject_cast<kit::TableView*>(scroll);
        ASSERT_NE(table, nullptr);
        auto* heading = qobject_cast<BVMarginLevelSectionView*>(table->headerView(2));
        auto* paragraph = qobject_cast<BVMarginLevelTableViewCell*>(table->cellForRow({2, 0}));
        ASSERT_TRUE(heading && paragraph);
        EXPECT_EQ(heading->titleLabel()->text(), sys::localized(QStringLiteral("如何降低强制平仓的风险?")));
        const QRectF seen = scroll->convertRect(scroll->bounds(), nullptr);
        for (kit::Label* last : {heading->titleLabel(), paragraph->titleLabel()}) {
            const QRectF at = last->convertRect(last->bounds(), nullptr);
            EXPECT_GE(at.top(), seen.top() - 0.5) << profile.name.toStdString();
            EXPECT_LE(at.bottom(), seen.bottom() + 0.5) << profile.name.toStdString() << " " << last->text().toStdString();
            EXPECT_GE(last->bounds().height(), last->sizeThatFits({last->bounds().width(), 10000}).height() - 0.5) << "not cut";
        }
        sheet->dismiss(false);
        run();
    }
    window = std::make_unique<kit::Window>();
    forgetDeviceFacts();
}

// The sheet's table: a header of 204 with the title, the definition and the three bands, 22 from
// the sides and stacked 24, 12, 12, 8 and 8 apart, each band's text 6 and 3 inside its tint; each
// section a title row of 36 whose one line starts at its top 22 in from either side, and a
// paragraph row ending 16 under its text; a title too long for the width shrinks onto one line.
TEST_F(MarginLevelSheetTest, HeaderBandsSectionTitlesAndParagraphsStandWhereTheirRowsSay) {
    BVMarginLevelViewController* sheet = presentSheet();
    auto* table = sheet->view()->findChild<kit::TableView*>();
    ASSERT_NE(table, nullptr);
    const double width = table->bounds().width();
    auto* header = qobject_cast<BVMarginLevelHeaderView*>(table->tableHeaderView());
    ASSERT_NE(header, nullptr);
    EXPECT_DOUBLE_EQ(header->frame().height(), 204);
    const QRectF title = header->titleLabel()->frame(), subtitle = header->subTitleLabel()->frame();
    const QRectF red = header->redView()->frame(), yellow = header->yellowView()->frame(), green = header->greenView()->frame();
    EXPECT_DOUBLE_EQ(title.left(), 22);
    EXPECT_DOUBLE_EQ(title.top(), 24);
    EXPECT_EQ(header->titleLabel()->font(), appFont(18, kit::FontWeight::Medium));
    EXPECT_DOUBLE_EQ(subtitle.top() - title.bottom(), 12);
    EXPECT_DOUBLE_EQ(subtitle.right(), width - 22);
    EXPECT_DOUBLE_EQ(red.top() - subtitle.bottom(), 12);
    EXPECT_DOUBLE_EQ(yellow.top() - red.bottom(), 8);
    EXPECT_DOUBLE_EQ(green.top() - yellow.bottom(), 8);
    EXPECT_LE(green.bottom(), 204);
    const struct { BVMarginLevelShowView* band; QColor colour; } bands[] = {
        {header->redView(), QColor(236, 67, 86)}, {header->yellowView(), QColor(255, 195, 0)}, {header->greenView(), QColor(20, 179, 116)}};
    for (const auto& b : bands) {
        EXPECT_DOUBLE_EQ(b.band->frame().width(), width - 44);
        EXPECT_EQ(b.band->titleLabel()->textColor(), b.colour);
        QColor tint = b.colour;
        tint.setAlphaF(0.1);
        EXPECT_EQ(b.band->backgroundColor(), tint);
        EXPECT_EQ(b.band->titleLabel()->frame().topLeft(), QPointF(6, 3));
        EXPECT_DOUBLE_EQ(b.band->frame().height(), b.band->titleLabel()->frame().height() + 6);
    }

    for (int section = 0; section < 3; ++section) {
        SCOPED_TRACE(section);
        EXPECT_DOUBLE_EQ(table->rectForHeader(section).height(), 36);
        if (section == 0) { EXPECT_NE(table->headerView(0), nullptr); }
        // A section whose paragraph lies below the visible part is scrolled up into sight first.
        const QRectF row = table->rectForRow({section, 0});
        if (row.bottom() > table->contentOffset().y() + table->bounds().height()) {
            const double end = std::max(0.0, table->contentSize().height() - table->bounds().height());
            table->setContentOffset({0, std::min(end, table->rectForHeader(section).top())}, false);
            run();
        }
        auto* heading = qobject_cast<BVMarginLevelSectionView*>(table->headerView(section));
        if (!heading) continue;  // scrolled out of sight
        EXPECT_EQ(heading->titleLabel()->frame().topLeft(), QPointF(22, 0));
        EXPECT_DOUBLE_EQ(heading->titleLabel()->frame().width(), width - 44);
        EXPECT_EQ(heading->titleLabel()->text(), sheet->sectionTitles().at(section));
        auto* paragraph = qobject_cast<BVMarginLevelTableViewCell*>(table->cellForRow({section, 0}));
        ASSERT_NE(paragraph, nullptr) << "a shown title's paragraph shows";
        const QRectF text = paragraph->titleLabel()->convertRect(paragraph->titleLabel()->bounds(), paragraph);
        EXPECT_DOUBLE_EQ(text.left(), 22);
        EXPECT_DOUBLE_EQ(paragraph->bounds().height() - text.bottom(), 16);
        EXPECT_EQ(paragraph->titleLabel()->attributedText().string(), sheet->data().at(section));
    }

    BVMarginLevelSectionView longTitle;
    longTitle.setFrame({0, 0, 375, 36});
    longTitle.titleLabel()->setText(QString(60, QChar(u'强')));
    longTitle.layoutIfNeeded();
    EXPECT_EQ(longTitle.titleLabel()->numberOfLines(), 1);
    EXPECT_DOUBLE_EQ(longTitle.titleLabel()->frame().width(), 375 - 44);
    EXPECT_LE(longTitle.titleLabel()->frame().height(), 36);
}

// In a language whose texts run longer (Arabic), the header grows past 204 rather than let the
// first section's title cover its last band; in Chinese it keeps 204.
TEST_F(MarginLevelSheetTest, TheHeaderGrowsForLongerTextsAndNoSectionCoversItsBands) {
    const bvtest::LooksRestored restored;
    for (const char* language : {"ar", "zh-Hans"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        window->setLanguage(QString::fromLatin1(language));
        BVMarginLevelViewController* sheet = presentSheet();
        auto* table = sheet->view()->findChild<kit::TableView*>();
        ASSERT_NE(table, nullptr);
        auto* header = qobject_cast<BVMarginLevelHeaderView*>(table->tableHeaderView());
        ASSERT_NE(header, nullptr);
        EXPECT_GE(header->frame().height(), 204);
        EXPECT_LE(header->greenView()->frame().bottom(), header->frame().height());
        EXPECT_GE(table->rectForHeader(0).top(), header->frame().bottom() - 0.5) << "the first section starts under the header";
        if (QString::fromLatin1(language) == QLatin1String("zh-Hans")) { EXPECT_DOUBLE_EQ(header->frame().height(), 204); }
        sheet->dismiss(false);
        run();
    }
}

// The sheet's table starts at the sheet's top edge, which lies below the status bar: the header's
// title stands 24 under that edge on either device, with no band of the status bar's height above
// it. The sheet follows the table: a finger that pulls the table down from its start pulls the
// sheet down with it.
TEST_F(MarginLevelSheetTest, TheHeaderStartsAtTheSheetsTopEdgeAndThePullFollowsTheTable) {
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        SCOPED_TRACE(profile.name.toStdString());
        window = std::make_unique<kit::Window>(profile);
        forgetDeviceFacts();
        BVMarginLevelViewController* sheet = presentSheet();
        auto* table = sheet->view()->findChild<kit::TableView*>();
        ASSERT_NE(table, nullptr);
        auto* header = qobject_cast<BVMarginLevelHeaderView*>(table->tableHeaderView());
        ASSERT_NE(header, nullptr);
        const QRectF sheetArea = sheet->view()->convertRect(sheet->view()->bounds(), nullptr);
        const QRectF title = header->titleLabel()->convertRect(header->titleLabel()->bounds(), nullptr);
        EXPECT_GT(sheetArea.top(), profile.statusBarHeight) << "the sheet stands below the status bar";
        EXPECT_NEAR(title.top() - sheetArea.top(), scaledToWidth(24), 0.5);
        EXPECT_NEAR(table->convertRect(table->bounds(), nullptr).top(), sheetArea.top(), 0.5);
        // The sheet's top corners stay rounded over the header's fill.
        const QImage top = window->grab(QRect(int(sheetArea.left()), int(sheetArea.top()), 60, 4)).toImage();
        const QColor fill = GlobalPicker::themeBackgroundElevatedAlt().at(kit::Theme::index());
        EXPECT_NE(top.pixelColor(1, 1).rgb(), fill.rgb()) << "the corner shows what lies behind the sheet";
        EXPECT_EQ(top.pixelColor(40, 1).rgb(), fill.rgb()) << "the top edge is the sheet's";

        // A slow pull from the table's first lines downwards, held a moment before it lets go.
        const double x = sheetArea.center().x(), from = title.bottom() + 20;
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, {x, from});
        for (double y = from; y <= from + 120; y += 10) {
            run(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, {x, y});
        }
        run(100);
        EXPECT_GT(sheet->view()->convertRect(sheet->view()->bounds(), nullptr).top(), sheetArea.top() + 60)
            << "the sheet follows the finger";
        EXPECT_NEAR(table->contentOffset().y(), -table->adjustedContentInset().top, 0.5) << "the table stays at its start";
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {x, from + 120});
        run(2000);
        sheet = nullptr;
    }
    window = std::make_unique<kit::Window>();
    forgetDeviceFacts();
}
