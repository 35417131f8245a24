#pragma once

#include "account/records/lists/BVDepositRecordCell.h"
#include "foundation/palette/StateColors.h"
#include "kit/collection/CollectionView.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/text/Label.h"
#include "support/PaintLog.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>
#include <vector>

// Whether the rows of `cards` on screen show their methods' logos (so that no late picture paints
// a row).
inline bool recordLogosIn(const std::vector<kit::CollectionViewCell*>& cards) {
    for (kit::CollectionViewCell* shown : cards)
        for (kit::TableViewCell* r : static_cast<BVDepositRecordCell*>(shown)->showTableView()->visibleCells()) {
            const kit::Image logo = static_cast<BVDepositRecordTableViewCell*>(r)->showImageView()->image();
            if (logo.isNull() || !logo.name().isEmpty()) return false;
        }
    return true;
}

// A records page's list as it stands before a live result: the cards on screen, the open card's
// rows, how many of each were made, and the total.
struct RecordListBefore {
    RecordListBefore(kit::CollectionView* list, BVDepositRecordCell* card, kit::Label* total)
        : list(list), card(card), total(total), totalText(total->text()), cards(list->visibleCells()),
          rows(card->showTableView()->visibleCells()), cardsMade(list->cellsCreated()), cardsAlive(list->cellsAlive()),
          rowsMade(card->showTableView()->cellsCreated()) {}

    // After a result paid `settled` while `log` lived: its row reads "成功" in green and the total
    // changed, both painted; no card or row was made again, no other card or row painted again.
    void expectOnlyPaid(const bvtest::PaintLog& log, BVDepositRecordTableViewCell* settled) const {
        EXPECT_EQ(settled->stateLabel()->text(), sys::localized(QStringLiteral("成功")));
        EXPECT_EQ(settled->stateLabel()->textColor(), GlobalPicker::profitGreen());
        EXPECT_NE(total->text(), totalText);
        EXPECT_EQ(list->visibleCells(), cards);
        EXPECT_EQ(card->showTableView()->visibleCells(), rows);
        EXPECT_EQ(list->cellsCreated(), cardsMade);
        EXPECT_EQ(list->cellsAlive(), cardsAlive);
        EXPECT_EQ(card->showTableView()->cellsCreated(), rowsMade);
        EXPECT_TRUE(log.paintedIn(settled->stateLabel()));
        EXPECT_TRUE(log.paintedIn(total));
        for (kit::CollectionViewCell* other : cards) {
            if (other == card) continue;
            EXPECT_FALSE(log.paintedIn(other)) << "another day's card";
        }
        for (kit::TableViewCell* other : rows) {
            if (other == settled) continue;
            EXPECT_FALSE(log.paintedIn(other)) << "another order's row";
        }
    }

    kit::CollectionView* list;
    BVDepositRecordCell* card;
    kit::Label* total;
    QString totalText;
    std::vector<kit::CollectionViewCell*> cards;
    std::vector<kit::TableViewCell*> rows;
    int cardsMade, cardsAlive, rowsMade;
};
