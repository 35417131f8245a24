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
class BVRecordFilterOptionGrid : public kit::View {
    Q_OBJECT
public:
    explicit BVRecordFilterOptionGrid(int columns, QWidget* parent = nullptr);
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

// The "重置" and "确定" bar at a filter panel's foot, split down the middle by a hairline. The line
// along its top is a hairline too, or `topLine` points high where it is given (the option panels').
class BVRecordFilterButtonBar : public kit::View {
    Q_OBJECT
public:
    static constexpr double optionTopLine = 0.6;  // not scaled
    explicit BVRecordFilterButtonBar(QWidget* parent = nullptr);
    explicit BVRecordFilterButtonBar(double topLine, QWidget* parent = nullptr);
    kit::Button* resetButton() const { return m_resetButton; }
    kit::Button* sureButton() const { return m_sureButton; }
    kit::View* hLine() const { return m_hLine; }
    kit::View* vLine() const { return m_vLine; }
    void layoutSubviews() override;

private:
    double m_topLine = 0;  // 0: a hairline
    kit::Button* m_resetButton;
    kit::Button* m_sureButton;
    kit::View* m_vLine;
    kit::View* m_hLine;
};
