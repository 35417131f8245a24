#pragma once

#include "base/sheet/BVLimitedOfferViewController.h"
#include "foundation/records/BVDepositCouponsItemModel.h"
#include "kit/View.h"
#include "kit/collection/CollectionViewCell.h"

#include <QList>
#include <QSizeF>
#include <functional>
#include <memory>

class BVTagCollectionView;
namespace kit {
class Button;
class Image;
class Label;
} // namespace kit

// A voucher card's picture at the card's height: the leading corners and the trailing column
// (the dashed line, its notches and the corners) keep their drawn shape, only the plain middle
// widens, so the line stays over the identifier column on any width. Mirrored right to left.
class BVCouponCardBackground : public kit::View {
    Q_OBJECT
public:
    // In the picture's own units: the leading part and the trailing part kept as drawn.
    static constexpr double leadingCap = 12, trailingCap = 131;
    explicit BVCouponCardBackground(QWidget* parent = nullptr);
    void setImage(const kit::Image& image, bool mirrored);
    const kit::Image& image() const;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    struct Picture;
    std::shared_ptr<Picture> m_picture;
};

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

class BVPendingCouponCell : public BVCouponCardCell {
    Q_OBJECT
public:
    explicit BVPendingCouponCell(const QString& reuseIdentifier = QStringLiteral("PendingCouponCell"), QWidget* parent = nullptr);
};

class BVUsedCouponCell : public BVCouponCardCell {
    Q_OBJECT
public:
    explicit BVUsedCouponCell(const QString& reuseIdentifier = QStringLiteral("UsedCouponCell"), QWidget* parent = nullptr);
};

class BVExpiredCouponCell : public BVCouponCardCell {
    Q_OBJECT
public:
    explicit BVExpiredCouponCell(const QString& reuseIdentifier = QStringLiteral("ExpiredCouponCell"), QWidget* parent = nullptr);
};
