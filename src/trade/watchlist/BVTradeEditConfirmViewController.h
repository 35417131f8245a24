#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// The sheet asked when the watchlist edit screen is left with unsaved changes: "保存" reports
// true, "取消" false, each once the sheet has closed. Closing it another way reports nothing.
class BVTradeEditConfirmViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVTradeEditConfirmViewController(QObject* parent = nullptr);
    ~BVTradeEditConfirmViewController() override;

    std::function<void(bool save)> completion;
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Button* saveButton() const { return m_saveButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }
    void answer(bool save);

    BVPanModalFormHeight longForm() const override;
    bool allowsScrolling() const override { return false; }
    bool showsIndicator() const override { return false; }
    double topCornerRadius() const override { return 20; }

protected:
    void viewDidLoad() override;

private:
    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_saveButton = nullptr;
    kit::Button* m_cancelButton = nullptr;
};
