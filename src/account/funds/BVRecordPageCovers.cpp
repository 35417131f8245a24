#include "account/funds/BVRecordPageCovers.h"

#include "account/funds/BVRecordPagesViewModel.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "kit/controller/ViewController.h"
#include "rx/Rx.h"

#include <QPointer>

void bindRecordPageCovers(kit::ViewController* screen, const BVRecordPagesViewModel& model, rx::DisposeBag& bag) {
    QPointer<kit::ViewController> weak(screen);
    model.hudLoading.asObservable().subscribe([weak](bool loading) {
        if (weak) BVLoading::loadingBinder(weak->view(), loading);
    }).disposed(bag);
    BVProgressHUD::loadingBinder(model.queryLoading.asObservable()).disposed(bag);
}
