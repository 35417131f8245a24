#pragma once

#include "account/funds/BVFundsDetailModel.h"

#include "kit/View.h"

#include <optional>

namespace kit { class Label; }

// A title and a value with a separator ("账变前余额:", "$1,234.50"); the caller titles it.
class BVFundsChangeDefaultView : public kit::View {
    Q_OBJECT
public:
    explicit BVFundsChangeDefaultView(QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* valueLabel() const { return m_valueLabel; }
    kit::View* lineView() const { return m_lineView; }
    void setValue(const QString& value);
    virtual double rowHeight(double width) const;
    void layoutSubviews() override;

protected:
    kit::Label* m_titleLabel;
    kit::Label* m_valueLabel;
    kit::View* m_lineView;
};

// A titled row ("key" localised, then ":") with its separator shown, made once into `field`.
BVFundsChangeDefaultView* lazyFundsChangeRow(const QString& key, BVFundsChangeDefaultView*& field);
