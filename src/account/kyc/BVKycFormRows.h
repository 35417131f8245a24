#pragma once

#include "base/picker/BVSelectRowView.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

namespace kit {
class TextField;
}

// The country or area row of the real-name form: a tap goes out through `selectTrigger` (the
// screen opens the country list); the chosen country's name comes back through `setValueText`.
class BVAuthenAreaView : public BVSelectRowView {
    Q_OBJECT
public:
    explicit BVAuthenAreaView(QWidget* parent = nullptr);
    ~BVAuthenAreaView() override;
    rx::PublishSubject<rx::Unit> selectTrigger;
    void setValueText(const QString& text) { showValue(text); }

protected:
    void tapped() override;
};

// A one-line text entry of the verification forms: a rounded field with the prompt "请输入".
class BVUserVerifyEntryView : public kit::View {
    Q_OBJECT
public:
    explicit BVUserVerifyEntryView(QWidget* parent = nullptr);
    ~BVUserVerifyEntryView() override;
    kit::TextField* textField() const { return m_textField; }
    void layoutSubviews() override;

private:
    kit::TextField* m_textField = nullptr;
};
