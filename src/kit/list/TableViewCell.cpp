/*
 * Draws and lays out table rows and section headers or footers. A row keeps its state in a private
 * struct handed to the View base, and draw() reads that state: first the selection fill, then the
 * separator line over it. What a row shows lives in a content view, which layoutSubviews fits to
 * the cell and which also gives the row its fitting height. The header or footer view places its
 * label by frame instead of by constraints.
 */
#include "kit/list/TableViewCell.h"

#include "kit/text/Label.h"
#include "kit/ViewPrivate.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/CellMeasure.h"

#include <QPainter>

namespace kit {

struct TableViewCell::Private : View::Private {
    QString identifier;
    std::optional<CellContent> content; // made once the cell is a view
    Label* label = nullptr;
    bool selected = false, highlighted = false;
    CellSelectionStyle style = CellSelectionStyle::Default;
    QColor selectedColor = QColor(128, 128, 128, 60);
    Insets separatorInset{0, 15, 0, 0};
    bool separator = false;
    QColor separatorColor;
};

TableViewCell::TableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : View(std::make_unique<Private>(), parent) {
    auto* d = d_func();
    d->identifier = reuseIdentifier;
    // The View base takes the private struct before the cell itself is built, so the content can
    // only be made here. contentView(), fittingHeight() and layoutSubviews() dereference it
    // without a check and rely on this line.
    d->content.emplace(this);
}

TableViewCell::~TableViewCell() = default;

// The cast holds because the constructor hands the base this very Private type.
TableViewCell::Private* TableViewCell::d_func() const { return static_cast<Private*>(viewPrivate()); }

QString TableViewCell::reuseIdentifier() const { return d_func()->identifier; }
View* TableViewCell::contentView() const { return d_func()->content->view(); }

Label* TableViewCell::textLabel() {
    auto* d = d_func();
    if (!d->label) {
        d->label = new Label;
        // The constraints below refer to the superview, so the label has to be in the content view
        // first.
        d->content->view()->addSubview(d->label);
        d->label->makeConstraints([](ConstraintMaker& m) {
            m.leading().equalToSuperview().offset(16);
            m.trailing().lessThanOrEqualToSuperview().offset(-16);
            m.centerY().equalToSuperview();
            // Together with the centring this keeps 11 points free below the label too: a label 20
            // high needs a content view at least 42 high.
            m.top().greaterThanOrEqualToSuperview().offset(11);
        });
    }
    return d->label;
}

bool TableViewCell::isSelected() const { return d_func()->selected; }
void TableViewCell::setSelected(bool selected, bool) {
    d_func()->selected = selected;
    update();
}
bool TableViewCell::isHighlighted() const { return d_func()->highlighted; }
void TableViewCell::setHighlighted(bool highlighted, bool) {
    d_func()->highlighted = highlighted;
    update();
}
void TableViewCell::setSelectionStyle(CellSelectionStyle s) { d_func()->style = s; }
void TableViewCell::setSelectedBackgroundColor(const QColor& col) { d_func()->selectedColor = col; }
Insets TableViewCell::separatorInset() const { return d_func()->separatorInset; }
void TableViewCell::setSeparatorInset(const Insets& inset) { d_func()->separatorInset = inset; }

double TableViewCell::fittingHeight(double width) { return d_func()->content->fittingHeight(width); }

void TableViewCell::layoutSubviews() {
    d_func()->content->fitToCell();
    View::layoutSubviews();
}

void TableViewCell::setSeparator(bool visible, const QColor& color) {
    auto* d = d_func();
    // Setting the same separator again costs no repaint.
    if (visible == d->separator && color == d->separatorColor) return;
    d->separator = visible;
    d->separatorColor = color;
    update();
}

void TableViewCell::draw(QPainter& p, const QRectF& rect) {
    auto* d = d_func();
    if (d->style != CellSelectionStyle::None && (d->selected || d->highlighted)) p.fillRect(rect, d->selectedColor);
    if (d->separator) {
        // The inset's left means the leading side, so the two swap in right-to-left layouts. With
        // left 15 and right 0, a row 320 wide has its line from 15 to 320, or from 0 to 305 when
        // mirrored.
        const double left = isRightToLeft() ? d->separatorInset.right : d->separatorInset.left;
        const double right = isRightToLeft() ? d->separatorInset.left : d->separatorInset.right;
        p.fillRect(QRectF(rect.left() + left, rect.bottom() - 0.5, rect.width() - left - right, 0.5), d->separatorColor);
    }
}

TableViewHeaderFooterView::TableViewHeaderFooterView(const QString& reuseIdentifier, QWidget* parent)
    : View(parent), m_reuseIdentifier(reuseIdentifier), m_content(new View) {
    addSubview(m_content);
}

Label* TableViewHeaderFooterView::textLabel() {
    if (!m_label) {
        m_label = new Label;
        m_content->addSubview(m_label);
        // The label has no constraints; it stays without a frame of its own until layoutSubviews
        // runs.
        setNeedsLayout();
    }
    return m_label;
}

void TableViewHeaderFooterView::layoutSubviews() {
    m_content->setFrame(bounds());
    if (m_label) {
        // The huge height lets the text wrap to the width without a limit on its lines. The label
        // then sits 6 points above the bottom edge: 17 high in a view of 40, it starts at 40 - 17
        // - 6 = 17.
        const double h = m_label->sizeThatFits(QSizeF(bounds().width() - 32, 1e6)).height();
        m_label->setFrame(QRectF(16, bounds().height() - h - 6, bounds().width() - 32, h));
    }
}

} // namespace kit

#include "moc_TableViewCell.cpp"
