#pragma once

#include <QImage>
#include <functional>

namespace kit {
class ScrollView;
class View;
} // namespace kit

// Pictures of content longer than the screen, for sharing and saving.
class ViewSnapshots {
public:
    // Header, the whole content drawn screenful by screenful and footer in one picture; a still
    // cover hides the scrolling meanwhile. Returns at once; the completion runs later, once.
    static void snapshotLongImage(kit::ScrollView* scrollView, kit::View* header, kit::View* footer,
                                  std::function<void(const QImage&)> completion);

    struct ShareImages {
        QImage whole;   // header, the whole content, footer
        QImage visible; // header, what is on screen, footer
        QImage top;     // header, the content down to the height limit, footer (none for limit 0)
    };
    // The three pictures from one pass, at once.
    static ShareImages snapshotShareImages(kit::ScrollView* scrollView, kit::View* header, kit::View* footer,
                                           double heightLimit);
};
