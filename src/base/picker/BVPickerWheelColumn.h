#pragma once

#include "kit/scroll/ScrollView.h"

#include <QStringList>
#include <functional>

namespace kit {
class Label;
}

// One wheel of a bottom picker or a date picker: rows 40 points high, the selected one in the middle in the
// selected-row font. A drag, a turn of the mouse wheel or a tap on a row ends on a whole row and
// reports it through `settled`; rows chosen from code are not reported.
class BVPickerWheelColumn : public kit::ScrollView {
    Q_OBJECT
public:
    static constexpr double kRowHeight = 40;
    explicit BVPickerWheelColumn(QWidget* parent = nullptr);
    ~BVPickerWheelColumn() override;

    std::function<void(int row)> settled;
    void setRows(const QStringList& titles);
    QStringList rows() const;
    // The label of `row`, where a tap chooses it.
    kit::Label* rowLabel(int row) const { return m_labels.value(row); }
    void selectRow(int row, bool animated);
    int selectedRow() const { return m_selected; }
    void setFonts(const QFont& row, const QFont& selected);
    void setTextColor(const QColor& color);
    // What a wheel settling on `row` does: the row becomes the selection and is reported.
    void settle(int row);

    void layoutSubviews() override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    class Delegate;
    double inset() const;
    int rowAt(double offsetY) const;
    void applyFonts();
    QList<kit::Label*> m_labels;
    QFont m_rowFont, m_selectedFont;
    QColor m_textColor;
    int m_selected = 0;
    bool m_userMoved = false;
    std::unique_ptr<Delegate> m_delegate;
};
