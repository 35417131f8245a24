#pragma once

#include "account/checkout/BVCheckoutModels.h"
#include "account/deposit/BVDepositSheetFrame.h"

#include <QList>
#include <functional>

// The methods of one group (or of a flat list), one card each. A method with banks opens the bank
// list over this sheet; one without reports (row, bank) and closes the sheet.
class BVDepositWaysViewController : public BVDepositSheetFrame {
    Q_OBJECT
public:
    std::function<void(int row, int bank)> callBack;
    std::function<void()> dismissCallBack;
    bool dismissAnimation = true;
    int selectIndex = 0;
    int bankListSelectIndex = 0;
    QList<BVDepositWayModel> wayModels;

    BVPanModalBackgroundConfig backgroundConfig() const override;

protected:
    QString sheetTitle() const override;
    int rowCount() const override { return int(wayModels.size()); }
    int initialRow() const override { return selectIndex; }
    QString reuseIdentifier(int) const override;
    void configureRow(kit::CollectionViewCell* cell, int row) const override;
    double rowHeight(int row) const override;
    void didTapRow(int row) override;
    void registerCells(kit::CollectionView* list) override;
};
