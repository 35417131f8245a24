#pragma once

#include <QObject>

// Starts the positions tab's popups ("order"; the open-screen advert when the positions tab is
// the launch tab). Made for one call and dropped.
class BVPositionPopupManager : public QObject {
    Q_OBJECT
public:
    explicit BVPositionPopupManager(QObject* parent = nullptr);
    Q_INVOKABLE void startPopupChain();
};
