#pragma once

#include "trade/indicators/BVIndicatorParameterEditor.h"
#include "trade/indicators/BVIndicatorOrderModel.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class BVChartIndicatorManage;

// The state of the landscape indicator panel: the page (0 parameters, 1 introduction, 2 display),
// the indicator picked in the list, one editor per indicator kept for the panel's life (edits
// survive picking another indicator, but only the picked one is asked about or saved), and the
// display page's order and switches.
class BVIndicatorLandscapeViewModel {
public:
    struct Services {
        BVChartIndicatorManage* indicators = nullptr; // the parameters the editors read and save
        // The app's indicator store.
        static Services live();
    };

    explicit BVIndicatorLandscapeViewModel(Services services = Services::live());

    int page() const { return m_page; }
    void selectPage(int page) { m_page = page; }

    // The picked indicator's name; at first the first stored main-chart name, else "S&R".
    const QString& classKey() const { return m_classKey; }
    void select(const QString& key) { m_classKey = key; }
    // The picked indicator's editor; none for a name that is not one of the eleven.
    BVIndicatorParameterEditor* currentEditor();
    BVIndicatorParameterEditor& editor(BVIndicator indicator) { return *m_editors[size_t(indicator)]; }

    // The picked indicator has unsaved edits; false for a name that is not one of the eleven.
    bool currentHasChanges();

    // Save: the picked indicator alone is written, then the toast and the notification; edits of
    // other indicators are dropped with the panel. False (nothing written) when the picked name
    // is not one of the eleven.
    bool save();
    // The picked indicator's restore values go into its editor; nothing is stored.
    void restoreCurrent();

    BVIndicatorOrderModel& display() { return m_display; }

    static QString firstSavedMainIndicator();
    // The width of the indicator list: the leading safe-area inset plus the wider of 74 and the
    // longer section title plus 12 (design lengths already scaled).
    static double listWidth(double leadingInset, double titleWidth, double scaled74, double scaled12);

private:
    std::vector<std::unique_ptr<BVIndicatorParameterEditor>> m_editors;
    BVIndicatorOrderModel m_display{true};
    QString m_classKey;
    int m_page = 0;
};
