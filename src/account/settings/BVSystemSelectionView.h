#pragma once

#include "account/settings/BVSettingsSwitchRow.h"

// The follow-system row ("BVFollowSystem"). Turned on, the theme screen adopts the system's look at
// once; turned off, it keeps the theme in force.
class BVSystemSelectionView : public BVSettingsSwitchRow {
    Q_OBJECT
public:
    BVSystemSelectionView();
};
