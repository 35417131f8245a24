#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The indicators' display order and switches as the settings lists edit them: the stored order
// (main chart, then sub chart), one switch per name (offered in the indicator bars) and the shown
// flag (name + "S", drawn on the chart), which a list only ever clears. Every change is stored at
// once. The portrait list tells the charts when it is left; the landscape display page after each
// change (`announceEachChange`).
class BVIndicatorOrderModel {
public:
    explicit BVIndicatorOrderModel(bool announceEachChange);

    const QList<QStringList>& list() const { return m_list; }
    // Reads the stored order again (an empty list when it is not lists of names).
    void reload();

    // A drop within a group moves the name and stores the whole order, with one light haptic tap;
    // a drop in another group is refused (false) and nothing changes.
    bool move(int fromSection, int fromRow, int toSection, int toRow);

    bool isOn(const QString& name) const;
    // Stores the switch; off also clears the shown flag, so the chart stops drawing it.
    void setOn(const QString& name, bool on);

    // The default order and every switch on; shown flags stay.
    void restoreDefaults();

    // "kLineIndicatorSettUpdate": order, switches or shown flags may have changed.
    static void announce();

private:
    void changed();

    bool m_announceEachChange;
    QList<QStringList> m_list;
};
