#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

#include <QString>
#include <optional>

class BVAccountPayoutButton;
struct BVUserModel;
namespace kit { class Button; }

// The me page's footer on the real account: "切换到模拟账户" just above the tab bar.
class BVAccountFooterView : public kit::View {
    Q_OBJECT
public:
    explicit BVAccountFooterView(QWidget* parent = nullptr);
    rx::PublishSubject<rx::Unit> switchToDemoTrigger;
    kit::Button* button() const { return m_button; }
    void layoutSubviews() override;

private:
    kit::Button* m_button;
};
