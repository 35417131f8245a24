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
    // A notice that money may have moved (an answer lost after the request went): it stands on the
    // screen on top until the user taps it (the app's is BVHeldNoticeView); toasts still show over
    // it. By default an ordinary toast.
    virtual void hold(unsigned style, const QString& text) { show(style, text); }
    // The outcome behind the held notice of `text` is known (the notice still stands until read).
    // The app's does nothing: what the user reads stays until the user takes it away.
    virtual void release(const QString& text) { (void)text; }

    // The app's: BVProgressHUD::show on the key window.
    static std::shared_ptr<BVToastService> app();
};
