#pragma once

#include "kit/scroll/ScrollView.h"

#include <QColor>
#include <optional>

namespace kit {
class Label;
}

// The two-row title strip of a trade navigation bar: row 0 the instrument code, row 1 a price
// line. The owner makes it one row tall and shows a row with showRow(), which slides the content
// by one row height; the user cannot drag it.
class BVTradeNavCodeScrollView : public kit::ScrollView {
    Q_OBJECT
public:
    ~BVTradeNavCodeScrollView() override;

    // Made on first use.
    kit::Label* codeLabel();
    kit::Label* valueLabel();
    // The rows are sized by their texts when the strip lays out, so a new text lays it out again.
    void setCodeText(const QString& text);
    void setValueText(const QString& text);

    // The height of one row: the bar's height less 20, not scaled (24 on phones, 30 on tablets).
    static double rowHeight();
    // Shows row 0 (code) or 1 (price line), animated.
    void showRow(int row, bool animated = true);

protected:
    explicit BVTradeNavCodeScrollView(const QRectF& frame, QWidget* parent);
    // Builds the scroll set-up and the labels; subclasses add theirs after calling it.
    virtual void setupRows();
    void layoutSubviews() override;
    virtual void layoutRows(double rowHeight);
    // A row's frame given from the leading edge, mirrored right to left.
    QRectF rowFrame(double leading, double top, double width, double height) const;

    static kit::Label* makeCodeLabel();
    static kit::Label* makeValueLabel();

private:
    kit::Label* m_codeLabel = nullptr;
    kit::Label* m_valueLabel = nullptr;
};

// The instrument page's strip: row 1 holds a value and a second value side by side.
class BVTradeDetailNavCodeView : public BVTradeNavCodeScrollView {
    Q_OBJECT
public:
    explicit BVTradeDetailNavCodeView(const QRectF& frame = {}, QWidget* parent = nullptr);
    ~BVTradeDetailNavCodeView() override;

    kit::Label* value2Label();

    // The first colour, when given, replaces valueLabel's; otherwise it keeps the one it has.
    void setValues(const QString& value, const std::optional<QColor>& valueColor, const QString& value2,
                   const QColor& value2Color);

protected:
    void setupRows() override;
    void layoutRows(double rowHeight) override;

private:
    kit::Label* m_value2Label = nullptr;
};

// The order screen's strip: row 1 holds a single value; the owner sets the labels directly.
class BVTradeConfigNavCodeView : public BVTradeNavCodeScrollView {
    Q_OBJECT
public:
    explicit BVTradeConfigNavCodeView(const QRectF& frame = {}, QWidget* parent = nullptr);
    ~BVTradeConfigNavCodeView() override;
};
