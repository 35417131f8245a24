#pragma once

#include "kit/collection/CollectionViewCell.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// A row of a one-choice settings list (launch tab, chart type): an optional icon, the title, the
// check mark of the chosen row and the hairline under it. The rows of a list read as one card:
// the screen sets each row's corners and line.
class BVSettingsChoiceCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    // Where the row's parts sit, in design lengths.
    struct Look {
        double leading = 12;       // the icon's, else the title's
        double iconSize = 0;       // 0: no icon
        double iconGap = 12;       // icon to title
        double checkTrailing = 12;
        double lineInset = 12;
        bool accentCheck = true;   // the accent-tinted check mark, else "mg_sel" in its own colours
        bool greyWhenOff = false;  // an unchosen title (and icon) in grey rather than the text colour
    };

    static inline const QString reuseIdentifier = QStringLiteral("cell");
    explicit BVSettingsChoiceCell(const QString& identifier = reuseIdentifier);

    void configure(const Look& look, const QString& title, const QString& icon = {});
    // The chosen look: accent title in medium 14 and the check mark; else regular 14 without it.
    void setCheck(bool check);
    bool isCheck() const { return m_isCheck; }
    void setCardCorners(unsigned corners);
    void setLineHidden(bool hidden);

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::ImageView* iconImageView() const { return m_iconImageView; }
    kit::ImageView* checkImageView() const { return m_checkImageView; }
    kit::View* lineView() const { return m_lineView; }

protected:
    void layoutSubviews() override;

private:
    void applyCheck();

    Look m_look;
    kit::ImageView* m_iconImageView;
    kit::Label* m_titleLabel;
    kit::ImageView* m_checkImageView;
    kit::View* m_lineView;
    bool m_isCheck = false;
};
