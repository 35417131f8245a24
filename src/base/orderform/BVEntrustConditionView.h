#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"

namespace kit {
class Label;
class Stepper;
class TextField;
}

// The trigger price of a pending order: a field cleaned as typed, a stepper beside it, and two
// red lines when the price lies outside the allowed range. An entry outside the range takes the
// nearer limit when editing ends.
class BVEntrustConditionView : public kit::View {
    Q_OBJECT
public:
    explicit BVEntrustConditionView(QWidget* parent = nullptr);
    ~BVEntrustConditionView() override;

    rx::BehaviorRelay<QString> entrustPriceInput{QString()};

    // Binders.
    void setPrice(const QString& text);
    void setStepValue(const QString& text);
    void setMinPrice(const QString& text);
    void setMaxPrice(const QString& text);
    void setOrderType(int side);
    void setPriceDigits(int digits);

    kit::TextField* editTextField() const { return m_field; }
    kit::Stepper* stepper() const { return m_stepper; }
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* minTipLabel() const { return m_minTip; }
    kit::Label* maxTipLabel() const { return m_maxTip; }

    // The field's events as the user causes them.
    void textChanged();
    void finishEditing();
    void stepperValueChanged();

private:
    void showWarnings(const QString& price);

    kit::Label* m_title = nullptr;
    kit::TextField* m_field = nullptr;
    kit::Stepper* m_stepper = nullptr;
    kit::Label* m_minTip = nullptr;
    kit::Label* m_maxTip = nullptr;
    bool m_acceptsSeparator = true;
    int m_places = 0;
    int m_priceDigits = 0;
    QString m_minPrice = QStringLiteral(" 0.0");
    QString m_maxPrice = QStringLiteral(" 0.0");
};
