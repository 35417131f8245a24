#include "shell/popups/BVHomePopupManager.h"

#include "shell/popups/BVPopupChain.h"

BVHomePopupManager::BVHomePopupManager(QObject* parent) : QObject(parent) {}

void BVHomePopupManager::startPopupChain() { BVPopupChain::start(QStringLiteral("home"), 0); }

#include "moc_BVHomePopupManager.cpp"
