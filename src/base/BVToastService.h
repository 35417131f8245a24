#pragma once

#include <memory>

class QString;

// A short message over everything, as view models and services show it (the app's is the
// progress overlay, BVProgressHUD). Tests hand in bvtest::FakeToast.
class BVToastService {
public:
    // The overlay's toast styles.
    enum Style : unsigned { Success = 0, Failure = 1, PlainText = 2, Message = 3 };

    virtual ~BVToastService();
    virtual void show(unsigned style, const QString& text) = 0;

    // The app's: BVProgressHUD::show on the key window.
    static std::shared_ptr<BVToastService> app();
};
