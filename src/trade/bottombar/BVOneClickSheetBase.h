#pragma once

#include "base/display/DesignValues.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "base/sheet/BVSheetCompletion.h"
#include "kit/Font.h"
#include "kit/controller/ViewController.h"
#include "kit/scroll/ScrollViewDelegate.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <utility>

namespace kit {
class Button;
class Label;
class LottieView;
class ScrollView;
} // namespace kit

// Design lengths of the one-click sheets, scaled where used.
struct OneClickSheetStyle {
    double titleFont = Design::titleFont;
    double tipFont = Design::bodyFont; // the description
    double tipTop = 14;              // the scroll under the title
    double animationTop = 16;        // the animation under the description
    double columnInset = 32;         // a phone's column: the screen width less this
    double tabletColumnInset = 200;  // a tablet's column: the shorter screen side less this
    double buttonFont = Design::bodyFont;
    double buttonHeight = Design::buttonHeight; // the dismiss and cancel buttons
    double saveHeight = 45;          // the confirm button
    double saveInset = 44;           // a phone's confirm button: the screen width less this
    double buttonPadding = 60;       // a phone's bottom button, on each side of its title
};
inline constexpr OneClickSheetStyle kOneClickSheet{};

// The sheets that explain one-click trading: title, description and a looping animation in a
// vertical scroll, over the sheet's buttons. They cannot be dragged down; their height grows with
// the description up to the screen less the navigation bar.
class BVOneClickSheetBase : public kit::ViewController, public BVPanModalPresentable, private kit::ScrollViewDelegate {
    Q_OBJECT
public:
    QString tipStr;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* tipLabel() const { return m_tipLabel; }
    kit::LottieView* loadingView() const { return m_loadingView; }
    kit::ScrollView* scrollView() const;
    // min(H − navigation bar, C + column × 720 / 978 + the description's height), C by sheet.
    double sheetHeight() const;
    // The column of title, description and animation: the screen width less 32 on a phone.
    virtual double contentWidth() const;

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    bool playsPresentationHaptic() const override { return false; }

protected:
    // A bottom button of the sheets, its title localised from `titleKey`.
    static kit::Button* oneClickButton(const QString& titleKey, bool filled, kit::FontWeight weight);
    // The tablet sheets keep the column of the shorter screen side less 200, in both orientations.
    static double oneClickTabletColumn();

    explicit BVOneClickSheetBase(double contentConstant, QObject* parent = nullptr);
    ~BVOneClickSheetBase() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // The buttons under the scroll; returns the top of the topmost.
    virtual double layoutButtons(double width, double bottom) = 0;
    // The design gap between the scroll and the buttons.
    virtual double scrollGap() const { return 12; }
    // Design lengths of the title's side and top, the scroll's sides and the buttons' bottom above
    // the safe area; a negative side keeps the centred column. `resized`: the screen's width
    // changed since the sheet was first laid out (a rotation).
    struct Placement {
        double titleSide = -1, titleTop = 22, scrollSide = -1, buttonsBottom = 12;
    };
    virtual Placement placement(bool resized) const;
    // After a resize: the bottom button's title font at the new scale.
    virtual void applyButtonFonts() {}

private:
    void scrollViewDidScroll(kit::ScrollView* view) override;
    double m_contentConstant;
    double m_laidOutForWidth = 0;
    bool m_resized = false;
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_tipLabel = nullptr;
    kit::LottieView* m_loadingView = nullptr;
    QPointer<kit::ScrollView> m_scrollView;
};

// What both confirmation sheets share: "确认打开" runs `completion` once and closes, "取消" only
// closes.
class BVOneClickAffirmSheetBase : public BVOneClickSheetBase {
    Q_OBJECT
    Q_PROPERTY(BVSheetCompletion completion READ completionHandler WRITE setCompletionHandler)
public:
    std::function<void()> completion;
    BVSheetCompletion completionHandler() const { return completion; }
    void setCompletionHandler(BVSheetCompletion handler) { completion = std::move(handler); }
    void saveButtonAction();
    kit::Button* saveButton() const { return m_saveButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }

protected:
    using BVOneClickSheetBase::BVOneClickSheetBase;
    // Adds the two buttons.
    void viewDidLoad() override;

    kit::Button* m_saveButton = nullptr;
    kit::Button* m_cancelButton = nullptr;

private:
    bool m_saved = false;
};
