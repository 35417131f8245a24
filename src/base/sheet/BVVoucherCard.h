#pragma once

#include "kit/collection/CollectionViewCell.h"

#include <QFont>

struct BVDepositCouponsItemModel;
namespace kit {
class ImageView;
class Label;
struct LeadingPlacer;
} // namespace kit

// A voucher card of the voucher chooser, on the voucher background: the name at the top leading
// corner, the id, the value in USD and the check mark on the stub at the trailing edge, and a line
// of small text at the bottom leading corner that the subclass fills. What goes between the name
// and that line is the subclass's: it places it in its own layoutSubviews, after this one's, through
// leadingPlacer() so that it mirrors right to left with the rest.
class BVVoucherCard : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVVoucherCard(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    bool isCheck = false;
    // Shows the check mark, or the empty circle when not marked.
    void setMarked(bool marked);
    // Shows the voucher's name, value and id; the subclass adds its own parts.
    virtual void configure(const BVDepositCouponsItemModel& model);

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* idLabel() const { return m_idLabel; }
    kit::Label* valueLabel() const { return m_valueLabel; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::ImageView* iconImageView() const { return m_iconImageView; }
    kit::Label* unitLabel() const { return m_unitLabel; }

protected:
    void layoutSubviews() override;
    // Places frames measured from the card's leading edge: mirrored in a right-to-left language.
    kit::LeadingPlacer leadingPlacer() const;
    // The width between the leading inset and the stub.
    double bodyWidth() const;

private:
    void applyFonts();
    // The value's font: its full size, or smaller (down to half) so that its text fits `room`.
    QFont valueFont(double room = 0) const;

    kit::ImageView* m_bgImageView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_idLabel = nullptr;
    kit::Label* m_valueLabel = nullptr;
    kit::Label* m_unitLabel = nullptr;
    kit::ImageView* m_iconImageView = nullptr;
    kit::Label* m_timeLabel = nullptr;
};
