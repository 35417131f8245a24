#pragma once

#include "account/settings/BVSettingsSwitchRow.h"

// The keep-screen-on row of the theme screen: its switch keeps the screen from dimming while the
// app runs and stores the choice ("BVScreenAlwaysOn"), which the tab bar applies at every start.
class BVScreenAlwaysOnView : public BVSettingsSwitchRow {
    Q_OBJECT
public:
    BVScreenAlwaysOnView();
};
