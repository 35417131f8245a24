#pragma once

#include "base/popup/BVPromptAlertView.h"

#include <functional>

// The operation tips popup: "温馨提示" over the given tip, with "取消", which only takes it away, and
// "确定", which takes it away and then runs `sureBlock`. Shown through the app's alert presenter.
class BVOperateTipsView : public BVPromptAlertView {
    Q_OBJECT
public:
    BVOperateTipsView(const QString& tip, std::function<void()> sureBlock, QWidget* parent = nullptr);
    ~BVOperateTipsView() override;

    // Presents it over the key window; false (and nothing shown) without one.
    static bool show(const QString& tip, std::function<void()> sureBlock);
};
