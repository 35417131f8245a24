#pragma once

#include "account/settings/BVSystemSelectionView.h"
#include "account/settings/BVThemeTopView.h"
#include "base/screen/BaseViewController.h"

#include <QPointer>
#include <functional>

namespace kit { class Label; }
class BVScreenAlwaysOnView;

// "主题模式": the light and dark cards, following the system's look, and keeping the screen on.
// A card's theme holds until the user lets the system decide again.
class BVThemeManagerViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVThemeManagerViewController(QObject* parent = nullptr);

    // Applies theme `index` (0 dark, 1 light) with its scroll-indicator style and stores it as the
    // chosen one.
    static void applyTheme(int index);
    // The system's look as a theme index; the theme in force where the system says nothing.
    static int systemThemeIndex();

    BVThemeTopView* topView() const { return m_topView; }
    BVSystemSelectionView* systemSelectView() const { return m_systemSelectView; }
    kit::Label* tipLabel() const { return m_tipLabel; }
    BVScreenAlwaysOnView* screenAlwaysOnView() const { return m_screenAlwaysOnView; }

protected:
    void viewDidLoad() override;

private:
    void applyMetrics();
    void followSystemChanged(bool on);

    BVThemeTopView* m_topView = nullptr;
    BVSystemSelectionView* m_systemSelectView = nullptr;
    kit::Label* m_tipLabel = nullptr;
    BVScreenAlwaysOnView* m_screenAlwaysOnView = nullptr;
};
