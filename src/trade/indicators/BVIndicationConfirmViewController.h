#pragma once

#include "trade/indicators/BVIndicatorSettingsViews.h"

// The unsaved-edits sheet of the parameter screens: "有修改提示语", "保存" and "放弃". A button closes
// the sheet and then calls `completion` with true (save) or false (discard); closed any other way
// it calls nothing.
class BVIndicationConfirmViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVIndicationConfirmViewController(QObject* parent = nullptr);

    std::function<void(bool save)> completion;
    void choose(bool save);
    kit::Button* saveButton() const { return m_saveButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }

    BVPanModalFormHeight longForm() const override;
    bool showsIndicator() const override { return false; }
    bool allowsDragToDismiss() const override { return true; }
    double topCornerRadius() const override { return 20; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_saveButton = nullptr;
    kit::Button* m_cancelButton = nullptr;
};
