#include "base/alert/BVToastService.h"

#include "base/progress/BVHeldNoticeView.h"
#include "base/progress/BVProgressHUD.h"

namespace {

class ProgressHUDToast final : public BVToastService {
public:
    void show(unsigned style, const QString& text) override { BVProgressHUD::show(style, text); }
    void hold(unsigned style, const QString& text) override {
        (void)style;
        BVHeldNoticeView::show(text);
    }
};

} // namespace

BVToastService::~BVToastService() = default;

std::shared_ptr<BVToastService> BVToastService::app() {
    static const std::shared_ptr<BVToastService> toast = std::make_shared<ProgressHUDToast>();
    return toast;
}
