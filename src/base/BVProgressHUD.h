#pragma once

#include "kit/View.h"
#include "rx/Disposable.h"

namespace kit {
class Label;
}

// The one overlay for toasts and for the blocking loading state. Styles: 0 success, 1 failure,
// 2 plain text and 3 message/warning are toasts (text in a small box, touches pass through, they
// hide by themselves after a reading time that follows the text's length and the interface
// language); 4 (and any higher code) is the blocking loading overlay with the logo animation,
// which swallows touches until hide(). A show replaces what the overlay was showing; a toast
// shown while the loading state is on keeps the screen blocked and gives the loading state back
// when it ends.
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
    // A toast held until release() of the same text: for an outcome still being found out. While
    // it stands other toasts are dropped and the loading state only blocks touches under it.
    static void showHeld(unsigned style, const QString& text);
    // Starts the reading time of the held toast when it still shows `text`; it stays held until
    // that time is over.
    static void release(const QString& text);
    static void hide();
    static bool isShowNow();

    // The text the next loading binding shows; emptied after every use of the binding.
    static QString pendingLoadingText();
    static void setPendingLoadingText(const QString& text);
    // The blocking-overlay binding screens bind their view model's `hudLoading` to.
    static void loadingBinder(bool loading);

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

    kit::View* m_bezel;
    kit::Label* m_label;
    kit::View* m_customView = nullptr;
    unsigned m_style = 0;
    bool m_loadingOn = false;
    bool m_showNow = false;
    bool m_held = false;
    QString m_loadingText;
    double m_margin = 0;
    QSizeF m_minSize;
    rx::Disposable m_hideTimer;
};
