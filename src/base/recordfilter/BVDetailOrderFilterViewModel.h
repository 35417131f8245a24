#pragma once

#include "base/recordfilter/BVRecordFilterViews.h"

#include <QList>
#include <QString>
#include <QStringList>

// What an option panel offers: its groups (titles and options as source texts, looked up when
// the panel is made), each option's query code, and the button title for a confirmation that
// keeps every group on its first option ("全部"); any other confirmation reads "已筛选".
struct BVDetailOrderFilterConfig {
    struct Group {
        QString title;
        QStringList options;
        QStringList codes;
    };
    QList<Group> groups;
    QString plainSummary;
    double contentHeight = 0;  // design lengths
    double gridHeight = 0;
    // The button title is the chosen option of the first group (a channel), not a summary.
    bool titleIsChoice = false;

    // Direction and fee type of the transaction records ("订单").
    static BVDetailOrderFilterConfig orderKind();
};

// A confirmed choice: the title for the page's filter button and one code per group.
struct BVDetailOrderFilterChoice {
    QString title;
    QStringList codes;
    friend bool operator==(const BVDetailOrderFilterChoice&, const BVDetailOrderFilterChoice&) = default;
};

// The choices of an option panel: the groups shown and the groups in force. Taps and reset change
// only the shown groups; confirm puts them in force; recover (every close of the panel) shows the
// groups in force again.
class BVDetailOrderFilterViewModel {
public:
    explicit BVDetailOrderFilterViewModel(BVDetailOrderFilterConfig config = BVDetailOrderFilterConfig::orderKind());
    const BVDetailOrderFilterConfig& config() const { return m_config; }
    const QList<BVDetailOrderFilterModel>& dataSource() const { return m_current; }
    void select(int group, int option);
    void reset();
    BVDetailOrderFilterChoice confirm();
    void recover() { m_current = m_confirmed; }

private:
    BVDetailOrderFilterConfig m_config;
    QList<BVDetailOrderFilterModel> m_current;
    QList<BVDetailOrderFilterModel> m_confirmed;
};
