#pragma once

#include "trade/alerts/BVAlertPermissionsViewController.h"
#include "trade/alerts/BVPermissionDeniedView.h"
