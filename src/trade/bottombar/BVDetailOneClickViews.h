#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "base/sheet/BVSheetCompletion.h"
#include "kit/View.h"
#include "kit/control/TextField.h"
#include "kit/controller/ViewController.h"
#include "kit/list/TableViewCell.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "rx/BehaviorRelay.h"
#include "rx/PublishSubject.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace kit {
class Button;
class ImageView;
class Label;
class LottieView;
class ScrollView;
class TableView;
} // namespace kit
class BVTradeTipView;

// The small tag between the bar's price buttons: "一键" while the market is open, "挂单交易" while
// it is closed; shown only while one-click orders are on and someone is signed in.
class BVDetailOneClickTagView : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailOneClickTagView(QWidget* parent = nullptr);
    void updateTag(bool marketClosed);
    kit::Label* tagLabel() const { return m_label; }
    QSizeF sizeThatFits(QSizeF size) const override;
    void layoutSubviews() override;

private:
    void applyVisibility(bool quickOrder);
    kit::Label* m_label = nullptr;
};

// A text field that draws its unit just after the end of its text.
class UnitTextField : public kit::TextField {
    Q_OBJECT
public:
    explicit UnitTextField(QWidget* parent = nullptr);
    QString unit = QStringLiteral("手");
    kit::TextAlignment alignment = kit::TextAlignment::Left;
    kit::Label* unitLabel() const { return m_unitLabel; }
    void layoutUnitLabel();
    void layoutSubviews() override;

private:
    kit::Label* m_unitLabel = nullptr;
};

// The one-click lots editor: minus, the lots with their unit, plus. The minimum is also the step
// and fixes the decimals; whatever the user does ends in `manuaValue`.
class BVDetailOneClickEditView : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailOneClickEditView(QWidget* parent = nullptr);

    rx::BehaviorRelay<QString> minValue{QString()};
    rx::BehaviorRelay<QString> maxValue{QString()};
    rx::BehaviorRelay<QString> manuaValue{QString()};
    rx::BehaviorRelay<bool> tipViewState{true};  // true: the range bubble hides

    void setRange(const QString& min, const QString& max);
    void plusButtonAction();
    void minusButtonAction();
    // The typed text as the field keeps it; published on `manuaValue`.
    QString filterLotsText(const QString& text) const;
    void editingDidEnd();

    UnitTextField* editTextField() const { return m_field; }
    kit::Button* plusButton() const { return m_plus; }
    kit::Button* minusButton() const { return m_minus; }
    int places() const { return m_places; }
    double stepValue() const { return m_step; }
    void layoutSubviews() override;

private:
    void minValueDidChange(const QString& min);
    void publish(const QString& text);
    void updateStepButtons(const QString& value);
    QString separator() const;
    UnitTextField* m_field = nullptr;
    kit::Button* m_plus = nullptr;
    kit::Button* m_minus = nullptr;
    QString m_characters;
    int m_places = 0;
    double m_step = 0.01;
    double m_max = 0.01;
};

// The leverage button of the one-click bar and its sheet of leverages with their margins.
class BVDetailOneClickLevelButton : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailOneClickLevelButton(QWidget* parent = nullptr);

    rx::BehaviorRelay<QString> selectMultis{QString()};
    QStringList multis;
    rx::BehaviorRelay<std::pair<double, double>> cashDeposit{std::pair(0.0, 0.0)};
    std::optional<int> selectIndex;

    void updateSelection(const QString& multi);
    // Opens the sheet from the screen that holds the button.
    void openSheet();
    kit::Label* valueLabel() const { return m_value; }
    QSizeF sizeThatFits(QSizeF size) const override;
    void layoutSubviews() override;

private:
    kit::Label* m_value = nullptr;
    kit::ImageView* m_icon = nullptr;
};

// The margin line under the one-click bar: its title, then the sell and the buy margin.
class BVDetailOneClickCashView : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailOneClickCashView(QWidget* parent = nullptr);
    kit::Label* buyCashLabel() const { return m_buy; }
    kit::Label* sellCashLabel() const { return m_sell; }
    void layoutSubviews() override;

private:
    kit::Label* m_title = nullptr;
    kit::Label* m_buy = nullptr;
    kit::View* m_line = nullptr;
    kit::Label* m_sell = nullptr;
};

// The one-click order bar: lots editor, leverage button and the change button over the margin
// line, with the lots range bubble above the editor while it is edited.
class BVDetailOneClickOpenView : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailOneClickOpenView(QWidget* parent = nullptr);
    kit::Button* changeButton() const { return m_change; }
    BVDetailOneClickLevelButton* levelButton() const { return m_level; }
    BVDetailOneClickEditView* editView() const { return m_edit; }
    BVTradeTipView* tipView() const { return m_tip; }
    BVDetailOneClickCashView* cashView() const { return m_cash; }
    void layoutSubviews() override;

private:
    kit::Button* m_change = nullptr;
    BVDetailOneClickLevelButton* m_level = nullptr;
    BVDetailOneClickEditView* m_edit = nullptr;
    BVTradeTipView* m_tip = nullptr;
    BVDetailOneClickCashView* m_cash = nullptr;
};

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

// The description sheet with its "知道了" button.
class BVOneClickAlertViewController : public BVOneClickSheetBase {
    Q_OBJECT
public:
    explicit BVOneClickAlertViewController(QObject* parent = nullptr);
    kit::Button* dismissButton() const { return m_dismissButton; }

protected:
    void viewDidLoad() override;
    double layoutButtons(double width, double bottom) override;
    Placement placement(bool resized) const override;
    void applyButtonFonts() override;

private:
    kit::Button* m_dismissButton = nullptr;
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

// The confirmation sheet of the phone.
class BVOneClickAffirmAlertViewController : public BVOneClickAffirmSheetBase {
    Q_OBJECT
public:
    explicit BVOneClickAffirmAlertViewController(QObject* parent = nullptr);

protected:
    void viewDidLoad() override;
    double layoutButtons(double width, double bottom) override;
    Placement placement(bool resized) const override;
    void applyButtonFonts() override;
};

// The tablet description sheet: the column of the shorter screen side less 200, "知道了" as wide.
class BVOneClickAlertIpadViewController : public BVOneClickSheetBase {
    Q_OBJECT
public:
    explicit BVOneClickAlertIpadViewController(QObject* parent = nullptr);
    kit::Button* dismissButton() const { return m_dismissButton; }
    double contentWidth() const override;

protected:
    void viewDidLoad() override;
    double layoutButtons(double width, double bottom) override;
    double scrollGap() const override { return 26; }

private:
    kit::Button* m_dismissButton = nullptr;
};

// The tablet confirmation sheet: as the phone's, in the tablet column.
class BVOneClickAffirmIpadAlertViewController : public BVOneClickAffirmSheetBase {
    Q_OBJECT
public:
    explicit BVOneClickAffirmIpadAlertViewController(QObject* parent = nullptr);
    double contentWidth() const override;

protected:
    double layoutButtons(double width, double bottom) override;
    double scrollGap() const override { return 26; }
};

