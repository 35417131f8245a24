#pragma once

#include "base/sheet/BVVoucherCard.h"
#include "base/sheet/BVVoucherChooserSheet.h"

#include <QSizeF>
#include <vector>

namespace kit {
class CollectionView;
class View;
} // namespace kit

// One voucher of the picker: its condition tags between the name and the expiry, which stands at
// the bottom.
class BVCouponRedemptionCell : public BVVoucherCard {
    Q_OBJECT
public:
    explicit BVCouponRedemptionCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    // Fills the card from `model`; its tags are made anew, so none of an earlier voucher stays.
    void configure(const BVDepositCouponsItemModel& model) override;

    const std::vector<kit::View*>& tagViews() const { return m_tagViews; }
    const std::vector<QSizeF>& itemSize() const { return m_itemSize; }

protected:
    void layoutSubviews() override;

private:
    kit::View* m_tagCollectionView = nullptr;
    std::vector<kit::View*> m_tagViews;
    std::vector<QSizeF> m_itemSize;
};

// The order form's voucher picker: the order's vouchers as cards with the chosen one marked.
class BVTradeCouponViewController : public BVVoucherChooserSheet {
    Q_OBJECT
public:
    BVPanModalFormHeight longForm() const override;

protected:
    Look look() const override;
    void registerCards(kit::CollectionView* list) override;
    QString cardIdentifier() const override;
};
