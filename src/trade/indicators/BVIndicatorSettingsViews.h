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

