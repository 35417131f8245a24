#pragma once

#include "kit/View.h"
#include "kit/list/TableViewCell.h"

#include <QString>

namespace kit {
class ImageView;
class Label;
} // namespace kit

// The direction tag of a strategy period: an arrow and the period's name in the rise colour
// ("up") or the fall colour (anything else) on a tint of the same colour. It follows changes of
// the user's rise and fall colours.
class BVTacticsStateView : public kit::View {
    Q_OBJECT
public:
    explicit BVTacticsStateView(QWidget* parent = nullptr);
    ~BVTacticsStateView() override;

    QString direction() const { return m_direction; }
    // Every assignment applies the look of the direction, also the same one again.
    void setDirection(const QString& direction);
    void setTagStr(const QString& text);

    kit::ImageView* iconImageView() const { return m_iconImageView; }
    kit::Label* tagLabel() const { return m_tagLabel; }
    // The colour of the direction now: the rise colour for "up", else the fall colour.
    QColor directionColor() const;

private:
    void applyColor();
    kit::ImageView* m_iconImageView;
    kit::Label* m_tagLabel;
    QString m_direction = QStringLiteral("up");
    QString m_tagStr;
};

// One row of the instrument page's analyst strategy panel: a title marked by a dot and, pinned to
// the row's bottom, its wrapped text. The panel gives each row its height.
class BVTacticsTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVTacticsTableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::View* dotView() const { return m_dotView; }
    kit::Label* subTitleLabel() const { return m_subTitleLabel; }
    // The panel's row height for a value text: 32 and the text wrapped at the screen width - 42.
    static double rowHeight(const QString& value);

private:
    kit::Label* m_titleLabel;
    kit::View* m_dotView;
    kit::Label* m_subTitleLabel;
};
