#pragma once

#include "kit/controller/ViewController.h"

// The root screen of a tab whose area has not registered its own yet: a themed page with the
// tab's title.
class BVTabPlaceholderViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit BVTabPlaceholderViewController(const QString& title, QObject* parent = nullptr);

protected:
    void loadView() override;
};
