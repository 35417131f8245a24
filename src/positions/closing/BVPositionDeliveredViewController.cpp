#include "positions/closing/BVPositionDeliveredViewController.h"

#include <QDebug>

BVPositionDeliveredViewController::~BVPositionDeliveredViewController() {
    qDebug().noquote() << "BVPositionDeliveredViewController deinit";
}

BVPositionDeliveredViewController::BVPositionDeliveredViewController(QObject* parent)
    : BVOrderNoticeViewController(QStringLiteral("此订单已平仓"), QStringLiteral("此订单已经平仓，您可以查看交易详情了解具体原因"), parent) {}

#include "moc_BVPositionDeliveredViewController.cpp"
