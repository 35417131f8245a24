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
