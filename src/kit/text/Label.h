#pragma once

#include "kit/View.h"
#include "kit/text/AttributedText.h"

#include <functional>

namespace kit {

class TextBlock;

// A text of one or many lines: plain text in one font and colour, or attributed text with runs.
// Sizes itself to its text (for its width when it wraps), truncates with an ellipsis, aligns
// naturally (right to left under such languages) and reports taps on links and tappable ranges.
class Label : public View {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);
    ~Label() override;

    QString text() const;
    void setText(const QString& text);
    const AttributedText& attributedText() const;
    void setAttributedText(const AttributedText& text);
    QFont font() const;
    void setFont(const QFont& font);
    QColor textColor() const;
    void setTextColor(const QColor& color);
    TextAlignment textAlignment() const;
    void setTextAlignment(TextAlignment a);
    int numberOfLines() const;
    void setNumberOfLines(int n); // 0: unlimited
    LineBreakMode lineBreakMode() const;
    void setLineBreakMode(LineBreakMode m);
    double lineSpacing() const;
    void setLineSpacing(double spacing);
    // The width multi-line text wraps at when measuring; 0: the label's own width.
    double preferredMaxLayoutWidth() const;
    void setPreferredMaxLayoutWidth(double w);
    // One line shrinks to its width; several lines shrink to the label's height.
    void setAdjustsFontSizeToFitWidth(bool on);
    void setMinimumScaleFactor(double f);
    bool isTruncated() const; // as laid out in the current bounds

    // Taps on a run with a link report its value; tappable ranges call their action.
    void setLinkHandler(std::function<void(const QString&)> handler);
    void addTappableRange(int start, int length, std::function<void()> action);
    // The character index at a point of the label, or -1.
    int characterIndexAt(QPointF p) const;
    // Where the text's pictures are drawn, in its order, as laid out in the current bounds (empty
    // for one cut off). A tap within one grown by its tap outsets runs its action.
    QList<QRectF> attachmentRects() const;

    QSizeF intrinsicContentSize() const override;
    QSizeF sizeThatFits(QSizeF size) const override;
    double firstBaselineOffset() const override;
    double lastBaselineOffset() const override;
    View* hitTest(QPointF p) override;
    bool pointInside(QPointF p) const override;
    void touchesBegan(const struct Touch& t) override;
    void touchesEnded(const struct Touch& t) override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;
    QRectF drawnArea(const QRectF& rect) const override;
    void changeEvent(QEvent* e) override;

private:
    struct Private;
    Private* d_func() const;
    const TextBlock& blockFor(double width) const;
    QRectF laidRect(const QRectF& rect) const;
    const TextBlock& squeezedBlockFor(const QSizeF& size) const;
    int attachmentAt(QPointF p) const;
    void textChanged();
};

} // namespace kit
