#pragma once

#include "base/sheet/BVVoucherCard.h"
#include "base/sheet/BVVoucherChooserSheet.h"

namespace kit {
class CollectionView;
class Label;
} // namespace kit

// One deposit voucher: its description between the name and the validity, which stands at the
// bottom.
class BVDepositCouponPendCell : public BVVoucherCard {
    Q_OBJECT
public:
    explicit BVDepositCouponPendCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    void configure(const BVDepositCouponsItemModel& model) override;

    kit::Label* tipLabel() const { return m_tipLabel; }

private:
    kit::Label* m_tipLabel = nullptr;
};

// The deposit voucher chooser: exactly the list it is given, in that order; it cannot be dragged.
class BVDepositCouponViewController : public BVVoucherChooserSheet {
    Q_OBJECT
public:
    // The sheet's height above the safe area: the list part (capped) and the frame around it.
    static double sheetHeight(int count);

    BVPanModalFormHeight longForm() const override;
    kit::ScrollView* trackedScrollView() const override { return nullptr; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }

protected:
    Look look() const override;
    void registerCards(kit::CollectionView* list) override;
    QString cardIdentifier() const override;
};
