#pragma once

#include <QObject>

// Starts the me tab's popups ("my"; the open-screen advert when the me tab is the launch tab).
// Made for one call and dropped.
class BVMinePopupManager : public QObject {
    Q_OBJECT
public:
    explicit BVMinePopupManager(QObject* parent = nullptr);
    Q_INVOKABLE void startPopupChain();
};
