#pragma once

#include "base/recordfilter/BVDetailOrderFilterView.h"
#include "base/recordfilter/BVRecordFilterBar.h"
#include "kit/View.h"

#include <functional>

namespace kit { class Label; }

// The total of a record page's period: a title ("合计入金金额" and the like) and "$" with the
// total in the current locale's grouping, trailing zeros dropped.
class BVRecordAllView : public kit::View {
    Q_OBJECT
public:
    explicit BVRecordAllView(const QString& title, QWidget* parent = nullptr);
    void setTitle(const QString& sourceTitle);
    // `total` is plain decimal text ("1234.50").
    void setTotal(const QString& total);
    // The title of a channel's total.
    static QString channelTitle(const QString& channel);

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* valueLabel() const { return m_valueLabel; }
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::Label* m_valueLabel;
};
