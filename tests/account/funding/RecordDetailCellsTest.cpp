// The rows of the record details on their own: what each shows of a record, the state colours,
// the pictures of each record type, the card's ends and the fitting rule.
#include "account/records/detail/BVDepositRecordAmountCell.h"
#include "account/records/detail/BVDepositRecordDetailCell.h"
#include "account/records/detail/BVDepositRecordDetailFailStateCell.h"
#include "account/records/detail/BVDepositRecordDetailStateCell.h"
#include "account/records/detail/BVDepositRecordDetailTypeCell.h"
#include "account/records/detail/BVWithdrawalRecordDetailStateCell.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <gtest/gtest.h>

TEST(RecordDetailCells, StatesShowTheirTextInTheirColourAndAnUnknownOneNothing) {
    struct Case { const char* status; const char* deposit; const char* withdrawal; std::optional<QColor> colour; };
    const std::optional<QColor> none;
    for (const Case& c : {Case{"1", "成功", "成功", GlobalPicker::profitGreen()}, Case{"2", "失败", "失败", QColor(217, 80, 90)},
                          Case{"0", "待支付", "支付中", GlobalPicker::cautionYellow()}, Case{"-1", "支付超时", "已取消", GlobalPicker::inactiveGrey()},
                          Case{"7", "", "", none}}) {
        SCOPED_TRACE(c.status);
        BVDepositRecordModel deposit;
        deposit.status = c.status;
        BVDepositRecordDetailStateCell depositCell;
        depositCell.configure(deposit);
        EXPECT_EQ(depositCell.valueLabel()->text(), *c.deposit ? sys::localized(QString::fromUtf8(c.deposit)) : QString());
        BVWithdrawalRecordModel withdrawal;
        withdrawal.status = c.status;
        BVWithdrawalRecordDetailStateCell withdrawalCell;
        withdrawalCell.configure(withdrawal);
        EXPECT_EQ(withdrawalCell.valueLabel()->text(), *c.withdrawal ? sys::localized(QString::fromUtf8(c.withdrawal)) : QString());
        if (c.colour) {
            EXPECT_EQ(depositCell.valueLabel()->textColor(), *c.colour);
            EXPECT_EQ(withdrawalCell.valueLabel()->textColor(), *c.colour);
        } else {
            EXPECT_EQ(depositCell.valueLabel()->textColor(), GlobalPicker::themeTextPrimary().current());
        }
        // The head takes the same colours.
        BVDepositRecordAmountCell head;
        head.configure(deposit);
        EXPECT_EQ(head.subValueLabel()->textColor(), c.colour.value_or(GlobalPicker::themeTextPrimary().current()));
    }
    BVDepositRecordDetailStateCell credited;
    credited.showSuccess();
    EXPECT_EQ(credited.valueLabel()->text(), sys::localized(QStringLiteral("成功")));
    EXPECT_EQ(credited.valueLabel()->textColor(), GlobalPicker::profitGreen());
}

TEST(RecordDetailCells, TheChannelRowNamesTheWalletAndEveryRecordTypeFindsItsPicture) {
    const QString placeholder = kit::Theme::index() == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle");
    struct Wallet { const char* bank; const char* network; const char* shown; };
    for (const Wallet& w : {Wallet{"", "TRC20", "USDT-TRC20"}, Wallet{"", "", "USDT"}, Wallet{"Bank A", "TRC20", "USDT-Bank A"}}) {
        BVWithdrawalRecordModel withdrawal;
        withdrawal.walletTypeName = "USDT";
        withdrawal.walletContent.bank = w.bank;
        withdrawal.walletContent.network = w.network;
        withdrawal.logoImgText = "not an address";
        BVDepositRecordDetailTypeCell cell;
        cell.configure(withdrawal);
        EXPECT_EQ(cell.valueLabel()->text(), w.shown);
        EXPECT_EQ(cell.showImageView()->image().name(), placeholder);
    }
    EXPECT_TRUE(kit::Image::exists(placeholder));
    // The placeholder for a channel without a logo stands still: it is drawn without the accent's
    // arc of a loading spinner, in either theme.
    for (const char* name : {"default_circle", "default_circle_lt"}) {
        const QImage drawn = kit::Image::named(QString::fromLatin1(name)).toImage();
        ASSERT_FALSE(drawn.isNull()) << name;
        int accent = 0;
        const QColor blue = GlobalPicker::themeBlueColor();
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                accent += std::abs(c.red() - blue.red()) + std::abs(c.green() - blue.green()) + std::abs(c.blue() - blue.blue()) < 60;
            }
        EXPECT_EQ(accent, 0) << name;
    }

    // A bonus shows its description, anything else is a commission transfer; each has a picture
    // of its own, drawn into the app.
    struct Funds { const char* mark; const char* image; bool description; };
    for (const Funds& f : {Funds{"5", "deposit_activity", true}, Funds{"6", "deposit_commission", false}, Funds{"", "deposit_commission", false}}) {
        SCOPED_TRACE(f.mark);
        BVFundsDetailModel record;
        record.markType = f.mark;
        record.description = "Welcome bonus";
        BVDepositRecordDetailTypeCell cell;
        cell.configure(record);
        EXPECT_EQ(cell.showImageView()->image().name(), f.image);
        EXPECT_TRUE(kit::Image::exists(QString::fromLatin1(f.image)));
        EXPECT_FALSE(cell.showImageView()->image().isNull());
        EXPECT_EQ(cell.valueLabel()->text(), f.description ? QStringLiteral("Welcome bonus") : sys::localized(QStringLiteral("佣金划转")));
    }
}

// The head rounds the card's top; the last row drops its hairline and rounds the bottom, and a
// reused row that is no longer last gets both back.
TEST(RecordDetailCells, TheCardsEndsAndAFailuresReasonGrowsItsRow) {
    BVDepositRecordAmountCell head;
    EXPECT_EQ(head.contentView()->maskedCorners(), unsigned(kit::TopCorners));
    EXPECT_EQ(head.lineView(), nullptr);
    BVDepositRecordDetailCell row;
    row.setEndsCard(true);
    EXPECT_TRUE(row.lineView()->isHidden());
    EXPECT_EQ(row.contentView()->maskedCorners(), unsigned(kit::BottomCorners));
    EXPECT_EQ(row.contentView()->cornerRadius(), 14);
    row.setEndsCard(false);
    EXPECT_FALSE(row.lineView()->isHidden());
    EXPECT_EQ(row.contentView()->cornerRadius(), 0);

    BVDepositRecordDetailFailStateCell failed;
    BVWithdrawalRecordModel withdrawal;
    failed.configure(withdrawal);
    EXPECT_EQ(failed.remarkLabel()->text(), sys::localized(QStringLiteral("失败原因")) + ": ");
    const double short_ = failed.contentHeight(300);
    withdrawal.remark = QString("The receiving bank refused the transfer. ").repeated(6);
    failed.configure(withdrawal);
    EXPECT_EQ(failed.remarkLabel()->text(), sys::localized(QStringLiteral("失败原因")) + ": " + withdrawal.remark);
    EXPECT_GT(failed.contentHeight(300), short_ + 10);
}

// Outside a list a row keeps the width it is offered; in one it is the list's width less the
// card's insets, as high as its wrapped caption needs.
TEST(RecordDetailCells, FittingTakesTheListsWidthLessTheInsetsAndTheContentsHeight) {
    kit::CollectionView list(std::make_unique<kit::CollectionViewFlowLayout>());
    list.setFrame({0, 0, 375, 600});
    auto* row = new BVDepositRecordDetailCell;  // the list's once added
    row->setTexts(QStringLiteral("Order time:"), QStringLiteral("2026-05-31 10:30:00"));
    const QSizeF alone = row->fitDetailCellAttributes({200, 44});
    EXPECT_EQ(alone.width(), 200);
    list.addSubview(row);
    const QSizeF fitted = row->fitDetailCellAttributes({200, 44});
    EXPECT_NEAR(fitted.width(), 375 - 28, 0.5);
    EXPECT_DOUBLE_EQ(fitted.height(), row->contentHeight(fitted.width()));
    row->setTexts(QString("A caption long enough to wrap over several lines of the row ").repeated(3), QStringLiteral("--"));
    EXPECT_GT(row->fitDetailCellAttributes({200, 44}).height(), fitted.height());
}
