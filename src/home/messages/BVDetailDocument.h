#pragma once

#include <QString>
#include <optional>

// The document of the message and announcement details, built by the app: a title, a time, a
// divider, the server's content and the brand line, in the interface language's direction and
// the theme's colours. Texts are escaped; the content stays markup, under a content policy that
// runs no script.
struct BVDetailDocument {
    enum class Content { MessageDiv, Paragraph };

    QString title;    // text
    QString time;     // text
    QString content;  // markup
    Content kind = Content::MessageDiv;

    // The reader's side: language code, theme (0 dark, 1 light) and screen width (the device's
    // when unset).
    QString language;
    int themeIndex = 0;
    std::optional<double> screenWidth;

    // The same for the interface now: language, theme and screen.
    static BVDetailDocument forInterface();
    QString html() const;
};
