#pragma once

#include "positions/sheets/BVOrderNoticeViewController.h"

// Tells that the order on screen has been closed meanwhile: the order notice with its own texts.
class BVPositionDeliveredViewController : public BVOrderNoticeViewController {
    Q_OBJECT
public:
    explicit BVPositionDeliveredViewController(QObject* parent = nullptr);
    ~BVPositionDeliveredViewController() override;
};
