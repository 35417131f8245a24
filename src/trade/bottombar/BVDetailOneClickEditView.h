#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"

#include <QString>

namespace kit { class Button; }
class UnitTextField;

// The one-click lots editor: minus, the lots with their unit, plus. The minimum is also the step
// and fixes the decimals; whatever the user does ends in `manuaValue`.
class BVDetailOneClickEditView : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailOneClickEditView(QWidget* parent = nullptr);

    rx::BehaviorRelay<QString> minValue{QString()};
    rx::BehaviorRelay<QString> maxValue{QString()};
    rx::BehaviorRelay<QString> manuaValue{QString()};
    rx::BehaviorRelay<bool> tipViewState{true};  // true: the range bubble hides

    void setRange(const QString& min, const QString& max);
    void plusButtonAction();
    void minusButtonAction();
    // The typed text as the field keeps it; published on `manuaValue`.
    QString filterLotsText(const QString& text) const;
    void editingDidEnd();

    UnitTextField* editTextField() const { return m_field; }
    kit::Button* plusButton() const { return m_plus; }
    kit::Button* minusButton() const { return m_minus; }
    int places() const { return m_places; }
    double stepValue() const { return m_step; }
    void layoutSubviews() override;

private:
    void minValueDidChange(const QString& min);
    void publish(const QString& text);
    void updateStepButtons(const QString& value);
    QString separator() const;
    UnitTextField* m_field = nullptr;
    kit::Button* m_plus = nullptr;
    kit::Button* m_minus = nullptr;
    QString m_characters;
    int m_places = 0;
    double m_step = 0.01;
    double m_max = 0.01;
};
