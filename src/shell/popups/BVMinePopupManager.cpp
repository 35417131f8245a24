#include "shell/popups/BVMinePopupManager.h"

#include "shell/popups/BVPopupChain.h"

BVMinePopupManager::BVMinePopupManager(QObject* parent) : QObject(parent) {}

void BVMinePopupManager::startPopupChain() { BVPopupChain::start(QStringLiteral("my"), -1); }

#include "moc_BVMinePopupManager.cpp"
