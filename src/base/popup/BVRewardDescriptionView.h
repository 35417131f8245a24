#pragma once

#include "kit/View.h"

#include <QString>

class BVWebForegroundReveal;

namespace kit {
class Button;
class Label;
class WebView;
} // namespace kit

// The rules popup: a card with its title tab over the rules page and, when there are further
// rules, a button in the page that reveals them once. Shown with BVAlertView; the close button
// hides it, a tap beside the card does nothing. The page follows the theme (built again, the
// further rules hidden again) and is hidden while the app comes back to the foreground until it
// has been fitted anew. The page runs no script but its own, which carries the load's nonce.
class BVRewardDescriptionView : public kit::View {
    Q_OBJECT
public:
    explicit BVRewardDescriptionView(QWidget* parent = nullptr);
    ~BVRewardDescriptionView() override;

    void setContent(const QString& title, const QString& content, const QString& moreTitle, const QString& moreContent);
    kit::View* bgCoverView() const { return m_bgCoverView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::WebView* webView() const { return m_webView; }
    kit::Button* closeButton() const { return m_closeButton; }
    BVWebForegroundReveal* foregroundReveal() const { return m_reveal; }
    // Builds the page from the saved texts in the current theme and loads it.
    void reloadContent();
    // As the page's button does: reveals the further rules.
    void showMore();
    void layoutSubviews() override;

    // The themed page of the rules: the content as given, then, only when there is more content,
    // that content hidden behind a button titled `moreTitle` that reveals it once. Its one
    // script carries `nonce`, which its content policy names (no other script runs).
    static QString htmlDocument(const QString& content, const QString& moreTitle, const QString& moreContent, int themeIndex,
                                double fontSize, const QString& nonce);

private:
    QString m_savedContent;
    QString m_savedMoreTitle;
    QString m_savedMoreContent;
    kit::View* m_bgCoverView;
    kit::Button* m_closeButton;
    kit::View* m_titleView;
    kit::Label* m_titleLabel;
    kit::WebView* m_webView;
    BVWebForegroundReveal* m_reveal;
};
