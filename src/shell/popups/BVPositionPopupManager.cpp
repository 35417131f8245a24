#include "shell/popups/BVPositionPopupManager.h"

#include "shell/popups/BVPopupChain.h"

BVPositionPopupManager::BVPositionPopupManager(QObject* parent) : QObject(parent) {}

void BVPositionPopupManager::startPopupChain() { BVPopupChain::start(QStringLiteral("order"), 2); }

#include "moc_BVPositionPopupManager.cpp"
