#pragma once

#include "kit/list/TableViewCell.h"
#include "trade/indicators/BVIndicatorTable.h"

#include <QPointer>
#include <functional>

namespace kit {
class Button;
class ImageView;
class Label;
class Switch;
class TextField;
} // namespace kit

namespace kit {
class TableView;
}
// Lets a table go of its data source and delegate, before they go; nothing for none.
void detachTable(kit::TableView* table);

// Flips the frames of `container`'s direct subviews across a `width`-wide box, for a right-to-left
// interface.
void mirrorSubviews(kit::View* container, double width);

// A row of an indicator parameter table, one class per row kind: a whole-number field between a
// minus and a plus button (number), a line switch with title and colour swatch (lineSwitch), or
// both (line). The row holds its index in the owner's rows as its tag, applies the field's limits
// itself and reports each accepted change at once; deletions only when editing ends.
class BVIndicatorRowCell : public kit::TableViewCell {
    Q_OBJECT
public:
    // `edge`: how far the controls and the separator keep from the row's sides, in design points
    // (the landscape panel's number and switch rows keep 14); the swatch keeps 142 more.
    BVIndicatorRowCell(const QString& reuseIdentifier, BVIndicatorRow::Kind kind, double edge = 16);
    ~BVIndicatorRowCell() override;

    // Title, value, switch, colour and limits of `row`, which sits at `tag` among the owner's rows.
    void configure(const BVIndicatorRow& row, int tag);
    int tag() const { return m_tag; }

    std::function<void(int index, const QString& value)> valueDidChange;
    std::function<void(int index, bool isOpen)> lineSwitchDidChange;

    // The controls' actions.
    void plusButtonAction();
    void minusButtonAction();
    void toggleSelection();

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::TextField* valueTextField() const { return m_valueTextField; }
    kit::Button* selectButton() const { return m_selectButton; }
    kit::Button* plusButton() const { return m_plusButton; }
    kit::Button* minusButton() const { return m_minusButton; }
    kit::View* colorView() const { return m_colorView; }
    kit::View* lineView() const { return m_lineView; }
    // The switch's tint: the line colour when on, grey when off.
    QColor switchTint() const;

protected:
    void layoutSubviews() override;

private:
    void report();
    void tintSwitch();
    bool typed(int start, int length, const QString& replacement);

    BVIndicatorRow::Kind m_kind;
    double m_edge;
    int m_tag = 0;
    BVWholeNumberField m_field;
    QString m_colorHex;
    kit::Button* m_selectButton = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::View* m_colorView = nullptr;
    kit::Button* m_plusButton = nullptr;
    kit::TextField* m_valueTextField = nullptr;
    kit::Button* m_minusButton = nullptr;
    kit::View* m_lineView = nullptr;
};

// The numeric row of the BOLL, SAR, SUPER, S&R, MACD and KDJ screens.
class BVBOLLTableViewCell : public BVIndicatorRowCell {
    Q_OBJECT
public:
    explicit BVBOLLTableViewCell(const QString& reuseIdentifier, double edge = 16)
        : BVIndicatorRowCell(reuseIdentifier, BVIndicatorRow::Kind::number, edge) {}
};

// The line row with a period: MA, EMA, VOL, RSI and WR.
class BVMATableViewCell : public BVIndicatorRowCell {
    Q_OBJECT
public:
    explicit BVMATableViewCell(const QString& reuseIdentifier, double edge = 16)
        : BVIndicatorRowCell(reuseIdentifier, BVIndicatorRow::Kind::line, edge) {}
};

// The line switch-and-colour row of BOLL, MACD and KDJ.
class BVBOLLColorTableViewCell : public BVIndicatorRowCell {
    Q_OBJECT
public:
    explicit BVBOLLColorTableViewCell(const QString& reuseIdentifier, double edge = 16)
        : BVIndicatorRowCell(reuseIdentifier, BVIndicatorRow::Kind::lineSwitch, edge) {}
};

// A row naming an indicator, with its on/off switch, the drag grip over the table's reorder
// control at its trailing end and a separator under it: the settings list's and the landscape
// display page's rows build on it, each placing the parts its own way.
class BVIndicatorSwitchRowCell : public kit::TableViewCell {
    Q_OBJECT
public:
    // The reorder control's column at the row's trailing end, outside the row's content; unscaled.
    static constexpr double kReorderGripWidth = 38;

    // Shows the name and its stored switch.
    void setKey(const QString& key, bool isOn);
    const QString& key() const { return m_key; }

    // The switch's new state, after the user flipped it.
    std::function<void(const QString& key, bool on)> stateSwitchAction;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::ImageView* compositorImageView() const { return m_compositorImageView; }
    kit::Switch* stateSwitch() const { return m_stateSwitch; }
    kit::View* lineView() const { return m_lineView; }

protected:
    // `line` is the separator, in the caller's look; the parts join the content view.
    BVIndicatorSwitchRowCell(const QString& reuseIdentifier, kit::View* line);

private:
    QString m_key;
    kit::Label* m_titleLabel;
    kit::ImageView* m_compositorImageView;
    kit::Switch* m_stateSwitch;
    kit::View* m_lineView;
};
