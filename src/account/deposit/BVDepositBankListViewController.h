#pragma once

#include "account/checkout/BVCheckoutModels.h"
#include "account/deposit/BVDepositSheetFrame.h"

#include <QList>
#include <functional>

// The banks of one method under its name; the first tap reports the bank and closes the sheet at
// once. The page behind is not dimmed a second time.
class BVDepositBankListViewController : public BVDepositSheetFrame {
    Q_OBJECT
public:
    std::function<void(int bank)> callBack;
    std::function<void()> dismissCallBack;
    int bankListSelectIndex = 0;
    QList<BVBanklistArr> bankList;
    QString titleStr;

    BVPanModalBackgroundConfig backgroundConfig() const override;

protected:
    QString sheetTitle() const override { return titleStr; }
    int rowCount() const override { return int(bankList.size()); }
    int initialRow() const override { return bankListSelectIndex; }
    QString reuseIdentifier(int) const override;
    void configureRow(kit::CollectionViewCell* cell, int row) const override;
    double rowHeight(int row) const override;
    void didTapRow(int row) override;
    void registerCells(kit::CollectionView* list) override;
};
