#pragma once

#include "kit/collection/CollectionReusableView.h"

// The "add to watchlist" row under a watchlist tab's rows; a tap opens the instrument search.
class BVTradeOptionalFooterView : public kit::CollectionReusableView {
    Q_OBJECT
public:
    explicit BVTradeOptionalFooterView(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
};

// A watchlist tab without rows: a picture over the add row; a tap opens the instrument search
// (the login screen when logged out).
class BVTradeOptionalNoDataFooterView : public kit::CollectionReusableView {
    Q_OBJECT
public:
    explicit BVTradeOptionalNoDataFooterView(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
};
