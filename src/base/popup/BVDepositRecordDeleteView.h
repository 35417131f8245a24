#pragma once

#include "kit/View.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// A confirmation before a record is deleted: "温馨提示", the caller's message, "确定" and "取消" on
// a card over a dark backdrop, shown by the app's alert presenter. Either button takes the popup
// away; confirming then runs `sureBlock` once.
class BVDepositRecordDeleteView : public kit::View {
    Q_OBJECT
public:
    BVDepositRecordDeleteView(const QString& text, std::function<void()> sureBlock, QWidget* parent = nullptr);

    kit::View* bgCoverView() const { return m_bgCoverView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* tipLabel() const { return m_tipLabel; }
    kit::Button* sureButton() const { return m_sureButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }
    void sureButtonAction();
    void cancelButtonAction();
    void layoutSubviews() override;

private:
    kit::View* m_bgCoverView;
    kit::Label* m_titleLabel;
    kit::Label* m_tipLabel;
    kit::Button* m_sureButton;
    kit::Button* m_cancelButton;
    std::function<void()> m_sureBlock;
};
