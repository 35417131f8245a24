#pragma once

#include "account/settings/BVSettingsChoiceScreen.h"

#include <functional>

// "启动APP默认页面": which tab the app opens on at its next start (Home, Trade or Positions),
// stored as "TabBarIndex". Each choice then runs `updateBlock`, which by default reloads the first
// general settings screen of this stack so that its row shows the new choice.
class BVInitialViewController : public BVSettingsChoiceScreen {
    Q_OBJECT
public:
    explicit BVInitialViewController(QObject* parent = nullptr);

    std::function<void()> updateBlock;

    kit::CollectionReusableView* viewForSupplementaryElement(kit::CollectionView*, const QString& kind, kit::IndexPath path) override;
    std::optional<QSizeF> referenceSizeForHeader(kit::CollectionView*, kit::CollectionViewLayout*, int) override;

protected:
    void viewDidLoad() override;
    void didChoose(int index) override;
};
