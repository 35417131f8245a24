#include "shell/popups/BVTradePopupManager.h"

#include "shell/popups/BVPopupChain.h"

BVTradePopupManager::BVTradePopupManager(QObject* parent) : QObject(parent) {}

void BVTradePopupManager::startPopupChain() { BVPopupChain::start(QStringLiteral("trading"), 1); }

#include "moc_BVTradePopupManager.cpp"
