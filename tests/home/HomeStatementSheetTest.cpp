// The statement-update sheet: links for the changed statements only, in the statements' order; a
// link index outside them opens nothing; the presenter's actions arrive as properties.
#include "foundation/models/account/BVStatementModel.h"
#include "home/home/BVStatementUpdateViewController.h"
#include "kit/control/Button.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>
#include <gtest/gtest.h>

TEST(HomeStatementSheet, LinksForChangedStatementsInTheirOrder) {
    BVStatementModel statement;
    statement.hasUpdate = true;
    statement.announcement.id = QStringLiteral("9");
    statement.announcement.title = QStringLiteral("We updated our terms");
    statement.announcement.changedTypes = {QStringLiteral("privacy"), QStringLiteral("terms")};
    for (const char* type : {"terms", "risk", "privacy", "cookies"}) {
        BVStatementItemModel item;
        item.type = QString::fromLatin1(type);
        item.name = QStringLiteral("Doc %1").arg(QLatin1String(type));
        item.url = QStringLiteral("https://brisvale.example/");
        statement.statements.append(item);
    }
    BVStatementUpdateViewController sheet;
    int agreed = 0;
    sheet.setProperty("statement", QVariant::fromValue(statement));
    sheet.setProperty("onAgree", QVariant::fromValue(std::function<void()>([&agreed] { ++agreed; })));
    sheet.view();  // loads it, with the presenter's values
    ASSERT_EQ(sheet.linkItems().size(), 2);
    EXPECT_EQ(sheet.linkItems()[0].type, "terms");
    EXPECT_EQ(sheet.linkItems()[1].type, "privacy");
    EXPECT_EQ(sheet.linkButtons().size(), 2);
    sheet.linkButtonAction(2);  // outside the links: nothing
    sheet.linkButtonAction(-1);
    ASSERT_TRUE(sheet.onAgree);
    sheet.onAgree();
    EXPECT_EQ(agreed, 1);

    // No changed statement among them: title and text only.
    statement.announcement.changedTypes = {QStringLiteral("other")};
    BVStatementUpdateViewController plain;
    plain.setStatement(statement);
    EXPECT_TRUE(plain.linkItems().isEmpty());
}

// The sheet's look in each theme: #2C3136 or white, the text in the text colour at 0.8, and each
// link's name from the row's left edge.
TEST(HomeStatementSheet, ItsGroundTextAndLeftAlignedLinks) {
    BVStatementModel statement;
    statement.announcement.title = QStringLiteral("We updated our terms");
    statement.announcement.content = QStringLiteral("Please read the changed documents.");
    statement.announcement.changedTypes = {QStringLiteral("terms")};
    BVStatementItemModel item;
    item.type = QStringLiteral("terms");
    item.name = QStringLiteral("Terms");
    statement.statements.append(item);
    const int before = kit::Theme::index();
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        BVStatementUpdateViewController sheet;
        sheet.setStatement(statement);
        sheet.view()->setFrame({0, 0, 375, 500});
        sheet.view()->layoutIfNeeded();
        EXPECT_EQ(sheet.view()->backgroundColor(), theme == 0 ? QColor(0x2C, 0x31, 0x36) : QColor(0xFF, 0xFF, 0xFF));
        kit::Label* text = nullptr;
        for (kit::Label* label : sheet.view()->findChildren<kit::Label*>())
            if (label->text() == statement.announcement.content) text = label;
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->textColor().rgb(), (theme == 0 ? QColor(255, 255, 255) : QColor(0x33, 0x33, 0x33)).rgb());
        EXPECT_NEAR(text->textColor().alphaF(), 0.8, 0.01);
        ASSERT_EQ(sheet.linkButtons().size(), 1);
        kit::Button* link = sheet.linkButtons().first();
        link->layoutIfNeeded();
        const QRectF name = link->titleLabel()->frame();
        const double drawn = link->titleLabel()->intrinsicContentSize().width();
        EXPECT_LE(name.left(), 0.5);
        EXPECT_GT(link->bounds().width(), drawn * 3);
        // The words start at the label's left edge.
        EXPECT_EQ(link->titleLabel()->textAlignment(), kit::TextAlignment::Left);
    }
    kit::Theme::setIndex(before);
}
