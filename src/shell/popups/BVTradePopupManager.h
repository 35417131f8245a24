#pragma once

#include <QObject>

// Starts the trade tab's popups ("trading"; the open-screen advert when the trade tab is the
// launch tab). Made for one call and dropped.
class BVTradePopupManager : public QObject {
    Q_OBJECT
public:
    explicit BVTradePopupManager(QObject* parent = nullptr);
    Q_INVOKABLE void startPopupChain();
};
