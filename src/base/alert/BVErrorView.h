#pragma once

#include "kit/View.h"

#include <functional>

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The three parts of both failure views, styled alike: a picture, "Loading failed" and a retry
// button. Each view places them its own way.
class BVFailureParts : public kit::View {
    Q_OBJECT
public:
    kit::ImageView* imageView() const { return m_imageView; }
    kit::Label* tipLabel() const { return m_tipLabel; }
    kit::Button* reloadButton() const { return m_reloadButton; }

protected:
    explicit BVFailureParts(QWidget* parent);
    ~BVFailureParts() override;
    void layoutSubviews() override;

private:
    // The fonts follow the screen's scale: applied when made and at each layout.
    void applyFonts();

    kit::ImageView* m_imageView;
    kit::Label* m_tipLabel;
    kit::Button* m_reloadButton;
};

// The failure placeholder of detail screens, on the page colour. Its owner keeps it hidden until
// a load fails.
class BVErrorView : public BVFailureParts {
    Q_OBJECT
public:
    explicit BVErrorView(QWidget* parent = nullptr);

    // The error-view binding: brings the view to the front of its superview, yet under the
    // screen's navigation bar when that bar is a sibling, and shows it. The error is not read.
    void showBelowNavigationBar();
};

// The failure view of list screens: the same three parts stacked compactly on a clear background.
class BVListErrorView : public BVFailureParts {
    Q_OBJECT
public:
    explicit BVListErrorView(QWidget* parent = nullptr);

    // As wide as the screen and 230 (scaled) high; each tap of the retry button calls `onReload`
    // while the view lives.
    static BVListErrorView* make(std::function<void()> onReload);
};

// The name the base screens give their navigation bar, by which the error view finds it.
inline constexpr const char* navigationBarObjectName = "BaseNavigationBar";
