#pragma once

#include "kit/list/TableViewCell.h"

#include <optional>

namespace kit {
class ImageView;
class Label;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
} // namespace kit

// A row of the general settings card: title, the red dot of an entry not opened yet, an optional
// value at the trailing end (the cache size, the launch tab, the theme) and the arrow. The rows of
// one section read as one rounded card: the screen sets each row's corners and hairline.
class BVAccountSetCell : public kit::TableViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("BVAccountSetCell");
    explicit BVAccountSetCell(const QString& identifier = reuseIdentifier);

    void setTitle(const QString& title);
    void setRedDotHidden(bool hidden);
    // The value shown before the arrow; none hides the value label.
    void setCacheSize(const std::optional<QString>& text);
    const std::optional<QString>& cacheSize() const { return m_cacheSize; }
    // Corners of the card (kit::Corner flags; 0 for square) and the hairline under the row.
    void setCardCorners(unsigned corners, double radius);
    void setLineHidden(bool hidden);

    kit::View* bgView() const { return m_bgView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* cacheSizeLabel() const { return m_cacheSizeLabel; }
    kit::View* redView() const { return m_redView; }
    kit::ImageView* arrowImageView() const { return m_arrowImageView; }
    kit::View* lineView() const { return m_lineView; }

protected:
    void layoutSubviews() override;

private:
    kit::View* m_bgView;
    kit::ImageView* m_arrowImageView;
    kit::Label* m_cacheSizeLabel;
    kit::Label* m_titleLabel;
    kit::View* m_redView;
    kit::View* m_lineView;
    std::optional<QString> m_cacheSize;
};

// Lays a row laid out left to right out right to left: every direct subview of `container` moves
// to the mirrored place within `width`.
void mirrorSettingsRow(kit::View* container, double width);

// The grouped table of these rows: no separators (the rows draw their own), clear, its insets
// left alone, fed and told by the screen.
kit::TableView* makeAccountSetTable(kit::TableViewDataSource* dataSource, kit::TableViewDelegate* delegate);

// One device pixel, in points: the height of a row's hairline.
double settingsHairline();

// The settings arrow ("arrow_right"), mirrored in right-to-left languages as the language stands
// when it is made.
kit::ImageView* makeSettingsArrowImageView();
