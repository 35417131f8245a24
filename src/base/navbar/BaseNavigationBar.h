#pragma once

#include "kit/View.h"
#include "kit/layout/Constraint.h"
#include "kit/theme/Theme.h"

#include <optional>

namespace kit {
class Button;
class ColorPicker;
class ImageView;
class Label;
} // namespace kit

// The bar at the top of every base screen: the title centred, a back arrow on the leading side
// that mirrors for right-to-left languages, and a content view for the screen's own items. The
// bar is navigationBarTotalHeight() high; its content sits in the lowest navigationBarHeight().
class BaseNavigationBar : public kit::View {
    Q_OBJECT
public:
    explicit BaseNavigationBar(const QRectF& frame = {}, QWidget* parent = nullptr);
    ~BaseNavigationBar() override;

    kit::View* contentView() const { return m_contentView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Button* leftButton() const { return m_leftButton; }
    kit::ImageView* arrowImageView() const { return m_arrowImageView; }

    // Re-tints the arrow and the title; empty until set.
    void setXtintColor(const kit::ColorPicker& picker);

    // The title binding of the base screens.
    void setTitle(const QString& title);
    double titleWidth() const { return m_titleWidth; }

    // The back-arrow image for the interface language now.
    static QString backArrowImageName();
    void refreshUIForLanguageChange();

    void layoutSubviews() override;

protected:
    virtual void setupUI();

private:
    void updateTitleWidth();

    kit::View* m_contentView;
    kit::Label* m_titleLabel;
    kit::Button* m_leftButton;
    kit::ImageView* m_arrowImageView;
    kit::Constraint m_titleWidthConstraint;
    kit::Constraint m_leftButtonLeading;
    kit::Constraint m_leftButtonWidth;
    double m_titleWidth = 0;
};
