#pragma once

#include <QObject>

// Starts the home tab's popups ("home"; the open-screen advert when the home tab is the launch
// tab). Made for one call and dropped.
class BVHomePopupManager : public QObject {
    Q_OBJECT
public:
    explicit BVHomePopupManager(QObject* parent = nullptr);
    Q_INVOKABLE void startPopupChain();
};
