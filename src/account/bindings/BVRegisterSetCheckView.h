#pragma once

#include "kit/View.h"

#include <QList>
#include <QString>

namespace kit {
class ImageView;
class Label;
} // namespace kit

// One password rule with its check icon; accent-coloured while the rule holds.
class BVRegisterSetCheckView : public kit::View {
    Q_OBJECT
public:
    explicit BVRegisterSetCheckView(const QString& source, QWidget* parent = nullptr);
    bool isCheck() const { return m_check; }
    void setCheck(bool on);
    kit::Label* label() const { return m_label; }
    kit::ImageView* icon() const { return m_mark; }
    void layoutSubviews() override;
    QSizeF intrinsicContentSize() const override;

private:
    void restyle();

    kit::ImageView* m_mark;
    kit::Label* m_label;
    bool m_check = false;
    bool m_checked = false;  // a rule result has arrived
};

// What the rows and the screens that set a password share: the three rule rows under a field.
QList<BVRegisterSetCheckView*> makePasswordRuleRows();
