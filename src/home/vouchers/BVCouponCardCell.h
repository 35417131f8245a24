#pragma once

#include "base/sheet/BVLimitedOfferViewController.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/theme/Theme.h"

#include <QList>
#include <QSizeF>
#include <functional>

class BVCouponCardBackground;
class BVTagCollectionView;
namespace kit {
class Button;
class Label;
} // namespace kit

// What tells the three voucher cards apart.
struct BVCouponCardStyle {
    enum class Kind { Usable, Used, Expired };
    Kind kind;
    QString reuseIdentifier;
    kit::ImagePicker background;
};

// A voucher of my vouchers: name, amount, the conditions, products and lots tags, its id and a
// time line, with the button on the right: "使用" for a usable voucher (to the trade tab), a dimmed
// "已使用" or "已过期" mark for the others. The products tag opens the limited-offer sheet; a
// product chosen there opens its instrument page.
class BVCouponCardCell : public kit::CollectionViewCell, private BVLimitedOfferDelegate {
    Q_OBJECT
public:
    BVCouponCardCell(BVCouponCardStyle style, QWidget* parent = nullptr);
    ~BVCouponCardCell() override;

    void configure(const BVDepositCouponsItemModel& model);
    const QList<BVDepositCouponsProductModel>& products() const { return m_products; }
    const QList<kit::View*>& tagViews() const { return m_tagViews; }
    BVTagCollectionView* tagCollectionView() const { return m_tagCollectionView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* valueLabel() const { return m_valueLabel; }
    kit::Label* unitLabel() const { return m_unitLabel; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::Label* idLabel() const { return m_idLabel; }
    kit::Button* getButton() const { return m_getButton; }
    BVCouponCardBackground* backgroundView() const { return m_bgImageView; }
    void didSelectTag(int index);

    // The time line of each card: the expiry text, or the date-time of use or expiry with its mark.
    static QString timeText(BVCouponCardStyle::Kind kind, const BVDepositCouponsItemModel& model);

    void layoutSubviews() override;

private:
    void didSelectLimitedOffer(int index) override;
    BVCouponCardStyle m_style;
    QList<BVDepositCouponsProductModel> m_products;
    QList<kit::View*> m_tagViews;
    QList<QSizeF> m_itemSize;
    BVCouponCardBackground* m_bgImageView;
    kit::Label* m_titleLabel;
    kit::Label* m_idLabel;
    kit::Label* m_valueLabel;
    kit::Label* m_unitLabel;
    kit::Button* m_getButton;
    kit::Label* m_timeLabel;
    kit::View* m_tagBGView;
    BVTagCollectionView* m_tagCollectionView;
};
