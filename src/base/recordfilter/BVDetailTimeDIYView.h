#pragma once

#include "kit/View.h"

#include <QDate>
#include <QPointer>
#include <functional>

class BVBaseTimeDatePickerView;
namespace kit {
class Button;
class Label;
} // namespace kit

// What the custom-range row tells its panel when its picker opens (height 302) or closes (86).
class BVDetailTimeDIYDelegate {
public:
    virtual ~BVDetailTimeDIYDelegate() = default;
    virtual void diyStateChanged(bool isOpen, double height) = 0;
};

// The custom range of a date-range panel: "自定义", the start and end day buttons and, below them,
// the wheel picker of the end being edited. The start never passes the end: each end's picker
// is limited by the other. Picked days go out through `startTimeChange` and `endTimeChange`; the
// panel shows its range through the setters (a shown start closes an open picker).
class BVDetailTimeDIYView : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailTimeDIYView(QWidget* parent = nullptr);
    ~BVDetailTimeDIYView() override;

    BVDetailTimeDIYDelegate* delegate = nullptr;
    std::function<void(const QDate&)> startTimeChange;
    std::function<void(const QDate&)> endTimeChange;

    void setStartDate(const QDate& day);
    void setEndDate(const QDate& day);
    void setMinDate(const QDate& day) { m_minDate = day; }
    void setMaxDate(const QDate& day) { m_maxDate = day; }

    void startButtonAction();
    void endButtonAction();
    bool isOpen() const { return m_isOpen; }
    int currentIndex() const { return m_currentIndex; }
    kit::Button* startButton() const { return m_startButton; }
    kit::Button* endButton() const { return m_endButton; }
    BVBaseTimeDatePickerView* pickerView() const { return m_pickerView; }
    static double closedHeight();
    static double openHeight();
    void layoutSubviews() override;

private:
    void installPicker();
    void open(kit::Button* edited, kit::Button* other);
    void picked(const QDate& day);
    kit::Label* m_titleLabel;
    kit::Button* m_startButton;
    kit::Button* m_endButton;
    kit::View* m_lineView;
    BVBaseTimeDatePickerView* m_pickerView = nullptr;
    QDate m_minDate, m_maxDate, m_startMaxDate, m_endMinDate;
    int m_currentIndex = 0;
    bool m_isOpen = false;
};
