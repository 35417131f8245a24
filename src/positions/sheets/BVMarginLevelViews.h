#pragma once

#include "kit/View.h"
#include "kit/list/TableViewCell.h"

#include <QColor>
#include <QString>

namespace kit { class Label; }

// One coloured band of the margin-level header: its text in the colour on a 10 % tint of it, inset 3
// above and below and 6 at the sides, the corners rounded by 4.
class BVMarginLevelShowView : public kit::View {
    Q_OBJECT
public:
    BVMarginLevelShowView(const QString& text, const QColor& color, const QColor& fill, QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }
    QSizeF sizeThatFits(QSizeF size) const override;
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
};

// The margin-level sheet's table header: the title, the definition and the red, yellow and green
// bands, on the sheet's background, 22 from the sides.
class BVMarginLevelHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVMarginLevelHeaderView(QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* subTitleLabel() const { return m_subTitleLabel; }
    BVMarginLevelShowView* redView() const { return m_redView; }
    BVMarginLevelShowView* yellowView() const { return m_yellowView; }
    BVMarginLevelShowView* greenView() const { return m_greenView; }
    // 204 high, or as high as its texts need where a language's run longer.
    QSizeF sizeThatFits(QSizeF size) const override;
    void layoutSubviews() override;

private:
    // Lays the parts out at `width` (or only measures them); the bottom of the last band.
    double stack(double width, bool place) const;
    kit::Label* m_titleLabel;
    kit::Label* m_subTitleLabel;
    BVMarginLevelShowView* m_redView;
    BVMarginLevelShowView* m_yellowView;
    BVMarginLevelShowView* m_greenView;
};

// A section title of the margin-level sheet: one line from 22 to 22 in from the sides at the top,
// shrunk to fit rather than wrapped.
class BVMarginLevelSectionView : public kit::View {
    Q_OBJECT
public:
    explicit BVMarginLevelSectionView(QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
};

// One explanation paragraph of the margin-level sheet: the text 22 in from the sides, ending 16
// above the row's bottom; its key terms emphasised (marginLevelParagraph).
class BVMarginLevelTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVMarginLevelTableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    void configure(const QString& text);
    kit::Label* titleLabel() const { return m_titleLabel; }
    void layoutSubviews() override;
    // The row a paragraph needs at the screen's width: its text at line spacing 10 and 14 points,
    // rounded up, and the 16 under it.
    static double rowHeight(const QString& text);

private:
    kit::Label* m_titleLabel;
    QString m_text;
};
