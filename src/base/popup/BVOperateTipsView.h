#pragma once

#include "kit/View.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// The operation tips popup: over the dimmed screen a card with "温馨提示", the given tip, "确定",
// which takes it away and then runs `sureBlock`, and under it "取消", which only takes it away.
// Shown through the app's alert presenter; the card is its first subview, so the presenter pops it.
class BVOperateTipsView : public kit::View {
    Q_OBJECT
public:
    BVOperateTipsView(const QString& tip, std::function<void()> sureBlock, QWidget* parent = nullptr);
    ~BVOperateTipsView() override;

    // Presents it over the key window; false (and nothing shown) without one.
    static bool show(const QString& tip, std::function<void()> sureBlock);

    kit::View* coverView() const { return m_cover; }
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* tipLabel() const { return m_tip; }
    kit::Button* sureButton() const { return m_sure; }
    kit::Button* cancelButton() const { return m_cancel; }

protected:
    void layoutSubviews() override;

private:
    kit::View* m_cover = nullptr;
    kit::Label* m_title = nullptr;
    kit::Label* m_tip = nullptr;
    kit::Button* m_sure = nullptr;
    kit::Button* m_cancel = nullptr;
    std::function<void()> m_sureBlock;
    double m_scaledFor = 0;  // the screen width its fonts and lengths were scaled for
};
