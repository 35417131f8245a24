#pragma once

#include "kit/Font.h"
#include "kit/collection/CollectionViewCell.h"

#include <QString>

namespace kit { class Label; }

// The rows of the deposit, withdrawal and other-funds record details: cells of one collection
// view that together draw one card (the amount head rounds its top, the screen rounds the last
// row's bottom and hides its hairline). A configure overwrites every text, image and colour the
// cell owns, so a reused cell shows only the new record. Each sizes itself by
// fitDetailCellAttributes: as wide as its collection view less the card's insets, as high as its
// content needs at that width.
class BVRecordDetailRowCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVRecordDetailRowCell(const QString& reuseIdentifier);

    // The value the row shows (none for the voucher row).
    kit::Label* valueLabel() const { return m_valueLabel; }
    // The hairline under the row (none for the head and the coupon row).
    kit::View* lineView() const { return m_lineView; }
    // The card's last row: without its hairline, its bottom corners rounded; any other row shows
    // its hairline and keeps square bottom corners.
    void setEndsCard(bool ends);
    bool endsCard() const { return m_endsCard; }

    // The size the row takes for `proposed`: the collection view's width less the card's insets
    // when the row sits in one, else the proposed width; the height its content needs there.
    QSizeF fitDetailCellAttributes(QSizeF proposed) const;
    QSizeF preferredLayoutSize(QSizeF estimate) override;
    // The height the row's content needs at `width`.
    virtual double contentHeight(double width) const = 0;

protected:
    // The card's head: rounded top corners.
    void setStartsCard();
    // The hairline: the theme text colour at 0.1, a pixel high, as far in from both sides as the
    // row's texts, or `inset` (a design length: the order number's, the failure's and the
    // voucher's rows draw theirs 14 in).
    void addLineView();
    void addLineView(double inset);
    void layoutLineView();
    // The shared caption-and-value row: the caption wraps in what the value leaves it.
    double captionRowHeight(double width) const;
    void layoutCaptionRow();
    // The caption in regular 12 and the value in 12 of `valueWeight`.
    void setRowFonts(kit::FontWeight valueWeight = kit::FontWeight::Regular);

    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_valueLabel = nullptr;
    kit::View* m_lineView = nullptr;

private:
    void applyCorners();
    bool m_startsCard = false;
    bool m_endsCard = false;
    double m_lineInset = 0;
};
