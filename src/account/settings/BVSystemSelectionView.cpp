/*
 * A switch row on the follow-system key; the response to a flip comes from onChange, set by its
 * owner.
 */
#include "account/settings/BVSystemSelectionView.h"

#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "sys/Localization.h"

BVSystemSelectionView::BVSystemSelectionView()
    : BVSettingsSwitchRow(sys::localized(QStringLiteral("跟随系统")), BVUserDefaultsKey::followSystem) {}

#include "moc_BVSystemSelectionView.cpp"
