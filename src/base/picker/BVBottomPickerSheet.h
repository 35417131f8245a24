#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <QColor>

namespace kit {
class Button;
class Label;
} // namespace kit

// The bottom sheet of the pickers: a title bar with "取消" on the leading side and "确定" on the
// trailing side over the picker's content, with no line between them. The colours follow the theme in force when the sheet
// is made and stay so while it is open. "确定" confirms and closes, "取消" and a tap on the
// backdrop only close.
class BVBottomPickerSheet : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    ~BVBottomPickerSheet() override;

    kit::Button* cancelButton() const { return m_cancelButton; }
    kit::Button* doneButton() const { return m_doneButton; }
    int themeIndex() const { return m_theme; }
    QColor textColor() const;
    QColor backgroundColor() const;
    // The band that marks the wheels' chosen row: the text colour at 0.1.
    QColor separatorColor() const;
    // What the two buttons do.
    void confirm();
    void cancel();

    // Shows the sheet over the screen in front; false (and the sheet deleted) without one.
    bool showOverTopScreen();

    BVPanModalFormHeight longForm() const override;
    double topCornerRadius() const override { return 16; }
    bool allowsDragToDismiss() const override { return false; }

protected:
    explicit BVBottomPickerSheet(QObject* parent = nullptr);
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    // The picker below the title bar, made once.
    virtual kit::View* makeContent() = 0;
    virtual double contentHeight() const;
    // Called once on "确定", before the sheet closes.
    virtual void confirmed() = 0;

private:
    kit::Button* m_cancelButton = nullptr;
    kit::Button* m_doneButton = nullptr;
    kit::View* m_titleBar = nullptr;
    kit::View* m_content = nullptr;
    int m_theme = 0;
    bool m_closing = false;
};
