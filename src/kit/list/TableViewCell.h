#pragma once

#include "kit/View.h"

namespace kit {

class Label;
class Constraint;

enum class CellSelectionStyle { None, Default };

// A row of a table. Put its content into contentView(); content constrained to the content
// view's top and bottom makes the row size itself when the table's row height is automatic.
class TableViewCell : public View {
    Q_OBJECT
public:
    explicit TableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    ~TableViewCell() override;

    QString reuseIdentifier() const;
    View* contentView() const;
    // A plain text label for simple rows, made on first use.
    Label* textLabel();

    bool isSelected() const;
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const;
    virtual void setHighlighted(bool highlighted, bool animated = false);
    void setSelectionStyle(CellSelectionStyle s);
    void setSelectedBackgroundColor(const QColor& c);
    Insets separatorInset() const;
    void setSeparatorInset(const Insets& inset);

    // Called when the table takes the cell out of the reuse pool for another row.
    virtual void prepareForReuse() {}

    // Internal to lists: the height the content's constraints give the row at `width`; the
    // separator line the table asks for.
    double fittingHeight(double width);
    void setSeparator(bool visible, const QColor& color);

    // The content view takes the cell's bounds first: a subclass laying out over it reads them.
    void layoutSubviews() override;
protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    struct Private;
    Private* d_func() const;
};

// A reusable section header or footer.
class TableViewHeaderFooterView : public View {
    Q_OBJECT
public:
    explicit TableViewHeaderFooterView(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    QString reuseIdentifier() const { return m_reuseIdentifier; }
    View* contentView() const { return m_content; }
    Label* textLabel();
    virtual void prepareForReuse() {}
    void layoutSubviews() override;

private:
    QString m_reuseIdentifier;
    View* m_content;
    Label* m_label = nullptr;
};

} // namespace kit
