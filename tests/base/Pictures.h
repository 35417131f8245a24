#pragma once

#include "kit/device/DeviceProfile.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace kit {
class Label;
class View;
class Window;
} // namespace kit

namespace basetest {

// What a state must show, checked on its laid-out window and its picture, drawn at scale 1 (a pixel
// is a point). It runs in every profile and theme the sheet draws; kit::Theme::index() tells the theme.
using PictureCheck = std::function<void(kit::Window&, const QImage&)>;

// One state: how it is built in the key window given, and what it must show.
struct PictureState {
    template <class Build, class = std::enable_if_t<std::is_invocable_v<Build&, kit::Window&>>>
    PictureState(Build build, PictureCheck check = {}) : build(std::move(build)), check(std::move(check)) {}
    std::function<void(kit::Window&)> build;
    PictureCheck check;
};

// Renders states of a screen side by side into one sheet per device profile and theme, written
// to $BV_SCREENSHOT_DIR (else the test's data folder) so that they can be looked at. A state that
// draws a single colour, a state whose check fails, or a sheet that is not written and read back
// whole, fails the test.
struct PictureSheet {
    QString name;
    std::vector<PictureState> states;
    void render() const;
};

// The labels `root` shows: not hidden, not transparent, with text, and inside the root's bounds.
std::vector<kit::Label*> shownLabels(kit::View* root);
// The shown label whose text is `text` (whole), or nullptr.
kit::Label* shownLabel(kit::View* root, const QString& text);
// The shown label whose text is `text`; when there is none, a failure and an empty stand-in (so that
// the checks after it run on).
kit::Label& labelShowing(kit::View* root, const QString& text);
// Expects no shown label to show Chinese source text in a look whose language is not Chinese: a text
// that went past the lookup, or one missing from the language's table.
void expectNoSourceTexts(kit::View* root);
// Where `view` is in its root view (the window).
QRectF frameInWindow(const kit::View* view);
// Expects a label with `text` shown whole: inside the window, not cut short, not clipped by a
// superview that clips.
void expectShownWhole(kit::Window& window, const QString& text);
// Expects the picture (drawn at scale 1) to show `colour` at `p`, but for rounding.
void expectColourAt(const QImage& picture, QPointF p, const QColor& colour, const char* what);
// `colour`, with its alpha, drawn over `below`.
QColor blended(const QColor& colour, const QColor& below);
// Whether a frame stands nearer the right edge of a window `width` wide than the left.
inline bool nearerRight(const QRectF& frame, double width) { return width - frame.right() < frame.left(); }
// The shown labels with `text`, top to bottom.
std::vector<kit::Label*> shownLabels(kit::View* root, const QString& text);

} // namespace basetest
