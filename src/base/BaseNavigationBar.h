#pragma once

#include "kit/View.h"
#include "kit/layout/Constraint.h"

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

    kit::View* contentView() const { return contentView_; }
    kit::Label* titleLabel() const { return titleLabel_; }
    kit::Button* leftButton() const { return leftButton_; }
    kit::ImageView* arrowImageView() const { return arrowImageView_; }

    // Re-tints the arrow and the title; empty until set.
    void setXtintColor(const kit::ColorPicker& picker);

    // The title binding of the base screens.
    void setTitle(const QString& title);
    double titleWidth() const { return titleWidth_; }

    // The back-arrow image for the interface language now.
    static QString backArrowImageName();
    void refreshUIForLanguageChange();

    void layoutSubviews() override;

protected:
    virtual void setupUI();

private:
    void updateTitleWidth();

    kit::View* contentView_;
    kit::Label* titleLabel_;
    kit::Button* leftButton_;
    kit::ImageView* arrowImageView_;
    kit::Constraint titleWidthConstraint_;
    kit::Constraint leftButtonLeading_;
    kit::Constraint leftButtonWidth_;
    double titleWidth_ = 0;
};
