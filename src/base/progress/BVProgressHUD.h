#pragma once

#include "kit/View.h"
#include "rx/Disposable.h"
#include "rx/Fwd.h"

#include <cstdint>

namespace kit {
class Label;
}

// The one overlay for toasts and for the blocking loading state. Styles: 0 success, 1 failure,
// 2 plain text and 3 message/warning are toasts (text in a small box, touches pass through, they
// hide by themselves after a reading time that follows the text's length and the interface
// language); 4 (and any higher code) is the blocking loading overlay with the logo animation,
// which swallows touches until hide(). A show replaces what the overlay was showing; a toast
// shown while the loading state is on keeps the screen blocked and gives the loading state back
// when its time is over.
//
// Screens put up the loading state only through claims: a binding (loadingBinder) or a claim they
// hold (LoadingClaim). The overlay blocks while any claim is on; a claim ends with what owns it
// (the binding's bag, the claim itself), so no screen leaves the overlay up after it is gone.
// When the last claim ends, a toast that shows then stays for the rest of its time.
class BVProgressHUD : public kit::View {
    Q_OBJECT
public:
    enum Style : unsigned { Success = 0, Failure = 1, PlainText = 2, Message = 3, Loading = 4 };

    // Made on first use; made again if a host took it down with itself.
    static BVProgressHUD* shared();
    ~BVProgressHUD() override;

    // On `in`, else on the key window; with neither it is configured but not placed.
    static void show(unsigned style, const QString& text, kit::View* in = nullptr);
    static void showLoading(const QString& text = {});
    // Takes everything down: the loading state (every claim forgotten), a toast, and the notices
    // of lost answers that stand on screens (BVHeldNoticeView).
    static void hide();
    static bool isShowNow();

    // One claim on the loading state, held by its owner: set(true) shows the loading state (with
    // the pending text), set(false) or the claim's end gives it back.
    class LoadingClaim {
    public:
        LoadingClaim();
        ~LoadingClaim();
        LoadingClaim(const LoadingClaim&) = delete;
        LoadingClaim& operator=(const LoadingClaim&) = delete;
        void set(bool on);
        bool isOn() const { return m_on; }

    private:
        std::uint64_t m_id;
        bool m_on = false;
    };

    // The text the next claim that turns on shows; emptied after every use of a claim.
    static QString pendingLoadingText();
    static void setPendingLoadingText(const QString& text);
    // The blocking-overlay binding screens bind their view model's `hudLoading` to: a claim of its
    // own that follows `loading` and ends when the returned handle is disposed (with the screen's
    // bag) or the stream ends. With a text, the loading state shows it (else the pending text).
    [[nodiscard]] static rx::Disposable loadingBinder(const rx::Observable<bool>& loading, const QString& text = {});
    // How many claims are on now.
    static int loadingClaims();

    // Seconds per character of toast text in a language (0.18 for languages not in the table).
    static double readingRate(const QString& languageCode);
    // How long a toast stays: 0.5 s + characters (as the reader sees them) × rate, at most 4 s.
    static double toastDuration(const QString& text, const QString& languageCode);

    // What the overlay shows now.
    unsigned style() const { return m_style; }
    QString text() const;
    bool isBlocking() const { return isUserInteractionEnabled(); }
    kit::View* bezel() const { return m_bezel; }
    // The most lines a toast or loading text shows.
    static constexpr int maxLines = 5;
    kit::Label* label() const { return m_label; }
    kit::View* customView() const { return m_customView; }

protected:
    void layoutSubviews() override;

private:
    BVProgressHUD();
    void present(unsigned style, const QString& text, kit::View* host);
    void configureToast(unsigned style, const QString& text);
    void configureLoading(const QString& text);
    void setCustomView(kit::View* view);
    void place(kit::View* host);
    void fadeIn();
    void fadeOut();
    void toastEnded();
    static void claim(std::uint64_t id);
    static void unclaim(std::uint64_t id);
    static void endLoading();

    kit::View* m_bezel;
    kit::Label* m_label;
    kit::View* m_customView = nullptr;
    unsigned m_style = 0;
    bool m_loadingOn = false;
    bool m_showNow = false;
    QString m_loadingText;
    double m_margin = 0;
    QSizeF m_minSize;
    rx::Disposable m_hideTimer;
};
