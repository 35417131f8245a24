#pragma once

#include "kit/View.h"

namespace kit {
class ImageView;
class Label;
class TapGestureRecognizer;
} // namespace kit

// The look of the choice rows of the forms: a rounded field with the prompt "请选择" (faint,
// regular 14) or a value (medium 14) on the leading side and an arrow on the trailing side, turned
// the other way in a right-to-left interface language. A tap closes the form's keyboard and runs
// `tapped`, which a row overrides to open its picker.
class BVSelectRowView : public kit::View {
    Q_OBJECT
public:
    explicit BVSelectRowView(QWidget* parent = nullptr);
    ~BVSelectRowView() override;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::ImageView* iconImageView() const { return m_iconImageView; }
    // The value look with `text`; an empty text leaves the title empty.
    void showValue(const QString& text);
    bool showsPlaceholder() const { return m_placeholder; }
    // Runs a tap as the recogniser would.
    void performTap();

    void layoutSubviews() override;

protected:
    // Whether taps open the picker (rows made without options take none).
    void setTappable(bool on);
    // A row whose title is one line placed by its leading edge alone: a long value runs on under
    // the arrow to the row's edge. By default the title ends before the arrow and wraps.
    void setTitleRunsUnderArrow(bool on);
    virtual void tapped() {}

private:
    kit::Label* m_titleLabel = nullptr;
    kit::ImageView* m_iconImageView = nullptr;
    kit::TapGestureRecognizer* m_tap = nullptr;
    bool m_placeholder = true;
    bool m_titleRunsUnderArrow = false;
};
