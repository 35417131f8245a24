#pragma once

#include "account/checkout/BVCheckoutModels.h"
#include "account/deposit/BVDepositSheetFrame.h"

#include <QList>
#include <functional>

// The grouped method chooser of the deposit page: single methods and groups, each 60 high. A
// group opens its methods over this sheet, a method with banks its bank list; every choice is
// reported as (row, method within the group, bank).
class BVDepositWaysViewControllerV2 : public BVDepositSheetFrame {
    Q_OBJECT
public:
    std::function<void(int row, int way, int bank)> callBack;
    int selectIndex1 = 0;
    int selectIndex2 = 0;
    int selectIndex3 = 0;
    QList<BVDepositWayListItem> wayModels;

protected:
    QString sheetTitle() const override;
    int rowCount() const override { return int(wayModels.size()); }
    int initialRow() const override { return selectIndex1; }
    QString reuseIdentifier(int row) const override;
    void configureRow(kit::CollectionViewCell* cell, int row) const override;
    double rowHeight(int row) const override;
    void didTapRow(int row) override;
    void registerCells(kit::CollectionView* list) override;
};
