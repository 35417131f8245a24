#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/View.h"
#include "kit/controller/ViewController.h"

#include <QString>
#include <functional>

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The description footer under a parameter table: a bordered pill "指标介绍" with an info icon at
// the bottom leading corner; a tap anywhere on the pill opens the glossary with the indicator's
// title and description, looked up at the time of the tap.
class BVIndicatorDescriptionFooter : public kit::View {
    Q_OBJECT
public:
    BVIndicatorDescriptionFooter(QString titleKey, QString textKey, QWidget* parent = nullptr);
    kit::Button* bgView() const { return m_bgView; }
    void openGlossary();

protected:
    void layoutSubviews() override;

private:
    QString m_titleKey, m_textKey;
    kit::Button* m_bgView;
    kit::Label* m_label;
    kit::ImageView* m_imageView;
};

// A section or table header: one label at alpha 0.6, 16 or 17 from the leading edge ("主图指标",
// "周期", "指标线").
class BVIndicatorHeaderView : public kit::View {
    Q_OBJECT
public:
    BVIndicatorHeaderView(const QString& titleKey, double fontSize, double leading, QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    double m_fontSize, m_leading;
};

// The note under the sub-chart group of the indicator list.
class BVIndicatorFooterView : public kit::View {
    Q_OBJECT
public:
    explicit BVIndicatorFooterView(QWidget* parent = nullptr);
    // Its height at the screen's width, with the bottom safe area.
    static double preferredHeight();

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_tipLabel;
};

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
