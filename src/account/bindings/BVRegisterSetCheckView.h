#pragma once

#include "kit/View.h"

#include <QList>
#include <QString>

namespace kit { class Label; }

// One password rule with its check mark; accent-coloured while the rule holds.
class BVRegisterSetCheckView : public kit::View {
    Q_OBJECT
public:
    explicit BVRegisterSetCheckView(const QString& source, QWidget* parent = nullptr);
    bool isCheck() const { return m_check; }
    void setCheck(bool on);
    kit::Label* label() const { return m_label; }
    void layoutSubviews() override;
    QSizeF intrinsicContentSize() const override;

private:
    void restyle();

    kit::Label* m_mark;
    kit::Label* m_label;
    bool m_check = false;
    bool m_checked = false;  // a rule result has arrived
};

// What the rows and the screens that set a password share: the three rule rows under a field.
QList<BVRegisterSetCheckView*> makePasswordRuleRows();
