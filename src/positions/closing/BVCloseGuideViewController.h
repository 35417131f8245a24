#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <QString>

class BVGifImageView;
namespace kit {
class Button;
class Label;
} // namespace kit

// The quick-close introduction: title, description, a looping animation of the theme and "知道了".
// It closes only through its button. The phone form keeps the animation it started with; the tablet
// form, a centred column, follows theme switches.
class BVCloseGuideViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    // The form of this device: the tablet class on a tablet, else the phone class.
    static BVCloseGuideViewController* make();
    ~BVCloseGuideViewController() override;

    QString tipStr;
    BVGifImageView* gifImageView() const { return m_gifImageView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Button* nextButton() const { return m_nextButton; }

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool allowsTapToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    bool playsPresentationHaptic() const override { return false; }

protected:
    BVCloseGuideViewController(bool tablet, QObject* parent);
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // The column width of the tablet form.
    static double columnWidth();

private:
    void placeViews();
    bool m_tablet = false;
    double m_placedForWidth = 0;
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_tipLabel = nullptr;
    BVGifImageView* m_gifImageView = nullptr;
    kit::Button* m_nextButton = nullptr;
};

// The quick-close animation of a theme index (0 dark).
QString quickCloseGifName(int themeIndex);
