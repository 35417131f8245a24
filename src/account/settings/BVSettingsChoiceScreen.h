#pragma once

#include "account/settings/BVSettingsChoiceCell.h"
#include "base/screen/BaseViewController.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"

#include <QPointer>
#include <QStringList>
#include <functional>

namespace kit {
}

// A settings screen that offers one choice among a few rows, kept as an integer under a stored
// key: the launch tab and the chart type. A tap stores the row at once and moves the check mark;
// the screen stays open.
class BVSettingsChoiceScreen : public BaseViewController,
                               public kit::CollectionViewDataSource,
                               public kit::CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    ~BVSettingsChoiceScreen() override;

    kit::CollectionView* collectionView() const { return m_collectionView; }
    int selectedIndex() const { return m_selectedIndex; }
    BVSettingsChoiceCell* row(int index) const;
    void choose(int index);

    int numberOfItems(kit::CollectionView*, int) override { return int(m_titles.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView*, kit::IndexPath path) override;
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { choose(path.item()); }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override;
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }

protected:
    struct Setup {
        QString title;           // source text of the screen title
        QStringList titles;      // source texts of the rows
        QStringList icons;       // one image name per row, or none
        BVUserDefaultsKey::Key storedKey;
        double rowHeight;
        double verticalInset;
        BVSettingsChoiceCell::Look look;
    };
    BVSettingsChoiceScreen(Setup setup, QObject* parent);
    void viewDidLoad() override;
    // After a choice was stored.
    virtual void didChoose(int) {}

    QPointer<kit::CollectionView> m_collectionView;

private:
    Setup m_setup;
    QStringList m_titles;
    int m_selectedIndex = 0;
};
