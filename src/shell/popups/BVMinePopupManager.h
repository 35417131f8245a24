#pragma once

#include <QObject>

// Starts the me tab's popups ("my"; never the open-screen advert).
// Made for one call and dropped.
class BVMinePopupManager : public QObject {
    Q_OBJECT
public:
    explicit BVMinePopupManager(QObject* parent = nullptr);
    Q_INVOKABLE void startPopupChain();
};
