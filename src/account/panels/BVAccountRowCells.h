#pragma once

#include "kit/list/TableViewCell.h"
#include "kit/theme/Theme.h"

#include <QString>

namespace kit {
class ImagePicker;
class ImageView;
class Label;
} // namespace kit

// The me page's menu rows: cards inset from the screen edges, which the rows of one section join
// into one rounded card. The plain row has an optional red dot and a separator; the voucher row a
// count and a new-voucher dot; the security row an orange "未验证" tag.
class BVAccountTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVAccountTableViewCell(const QString& identifier = {}, QWidget* parent = nullptr);

    void setIcon(const kit::ImagePicker& icon);
    void setTitle(const QString& title);
    // The card's corners and the separator by the row's place in its section of `count` rows.
    void shapeForRow(int row, int count);
    void setRedDotHidden(bool hidden);

    kit::View* cardView() const { return m_card; }
    kit::Label* titleLabel() const { return m_title; }
    kit::View* redDot() const { return m_redDot; }
    kit::View* lineView() const { return m_line; }
    kit::ImageView* arrowView() const { return m_arrow; }

    void prepareForReuse() override;
    void layoutSubviews() override;

protected:
    // Lays the title (and its dot) out to end at most at `limit`, from the leading edge.
    void fitTitleBefore(double limit);

    kit::View* m_card;
    kit::ImageView* m_icon;
    kit::Label* m_title;
    kit::ImageView* m_arrow;
    kit::View* m_redDot;
    kit::View* m_line;
};

// The voucher row: the count ("3 张", hidden for "0") and the dot for new vouchers.
class BVAccountCouponCell : public BVAccountTableViewCell {
    Q_OBJECT
public:
    explicit BVAccountCouponCell(const QString& identifier = {}, QWidget* parent = nullptr);
    void configure(const QString& count, bool hasNew);
    kit::Label* countLabel() const { return m_count; }
    void layoutSubviews() override;

private:
    kit::Label* m_count;
};

// The security row: a card of its own with the tag "未验证".
class BVAccountSecurityCell : public BVAccountTableViewCell {
    Q_OBJECT
public:
    explicit BVAccountSecurityCell(const QString& identifier = {}, QWidget* parent = nullptr);
    kit::Label* tagLabel() const { return m_tag; }
    void layoutSubviews() override;

private:
    kit::Label* m_tag;
};
