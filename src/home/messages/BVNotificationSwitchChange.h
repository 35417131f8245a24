#pragma once

#include <QString>

// One switch moved by the user: the option's id and where it was put.
struct BVNotificationSwitchChange {
    QString optionId;
    bool on = false;
};
