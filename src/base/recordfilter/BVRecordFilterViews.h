#pragma once

#include "kit/View.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// One option group of a filter panel: its title, its options and the chosen one.
struct BVDetailOrderFilterModel {
    QString title;
    int selectIndex = 0;
    QStringList values;
    friend bool operator==(const BVDetailOrderFilterModel&, const BVDetailOrderFilterModel&) = default;
};

// Option groups, each a header over rows of `columns` option cells; the chosen cell of each group
// is highlighted (-1 highlights none). A tap reports (group, option).
class BVDetailOrderFilterSelectView : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailOrderFilterSelectView(int columns = 3, QWidget* parent = nullptr);
    void setGroups(const QList<BVDetailOrderFilterModel>& groups);
    const QList<BVDetailOrderFilterModel>& groups() const { return m_groups; }
    std::function<void(int group, int option)> selectIndex;
    kit::Button* optionButton(int group, int option) const;
    // Per group a header (26, or the presets' 38), rows of 40 with the spacing between them and,
    // in the option grid, 20 below (scaled).
    double contentHeight() const;
    void layoutSubviews() override;

private:
    int m_columns;
    QList<BVDetailOrderFilterModel> m_groups;
    QList<kit::Label*> m_headers;
    QList<QList<kit::Button*>> m_buttons;
};

// The date presets of a date-range panel: one group in two columns.
class BVDetailTimeSelectView : public BVDetailOrderFilterSelectView {
public:
    explicit BVDetailTimeSelectView(QWidget* parent = nullptr) : BVDetailOrderFilterSelectView(2, parent) {}
};

// The "重置" and "确定" bar at an option panel's foot, split down the middle by a hairline, with a
// line of 0.6 points along its top.
class BVDetailOrderFilterButtonView : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailOrderFilterButtonView(QWidget* parent = nullptr);
    kit::Button* resetButton() const { return m_resetButton; }
    kit::Button* sureButton() const { return m_sureButton; }
    kit::View* hLine() const { return m_hLine; }
    kit::View* vLine() const { return m_vLine; }
    void layoutSubviews() override;

protected:
    // `topLine` 0: a hairline along the top.
    BVDetailOrderFilterButtonView(double topLine, QWidget* parent);

private:
    double m_topLine;
    kit::Button* m_resetButton;
    kit::Button* m_sureButton;
    kit::View* m_vLine;
    kit::View* m_hLine;
};

// The same bar at a date-range panel's foot, its top line a hairline.
class BVDetailTimeAffirmView : public BVDetailOrderFilterButtonView {
public:
    explicit BVDetailTimeAffirmView(QWidget* parent = nullptr) : BVDetailOrderFilterButtonView(0, parent) {}
};
