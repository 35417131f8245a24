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
    // A notice that money may have moved (an answer lost after the request went): it stands until
    // the user taps it, and while it stands other toasts are dropped. By default an ordinary toast.
    virtual void hold(unsigned style, const QString& text) { show(style, text); }
    // The outcome behind the held notice of `text` is known (the notice still stands until read).
    virtual void release(const QString& text) { (void)text; }

    // The app's: BVProgressHUD::show on the key window.
    static std::shared_ptr<BVToastService> app();
};
