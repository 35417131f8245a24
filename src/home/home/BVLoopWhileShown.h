#pragma once

namespace kit {
class LottieView;
}

// Keeps a looping animation going only while it is shown on screen. Hidden, by itself or with any
// view above it (another tab in front, a page of a pager out of view), the view holds its playback
// where it is and draws nothing new; shown again, it goes on from there.
void loopWhileShown(kit::LottieView* view);
