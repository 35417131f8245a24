#pragma once

namespace kit {
class View;
}

// The inline loading cover: a page-coloured view (tag 99) with the theme's logo animation and
// "Loading..." that covers a host's content below its navigation bar until the host removes it.
class BVLoading {
public:
    static constexpr int coverTag = 99;

    // Below the navigation bar; at least 200 high.
    static kit::View* showBelowBar(kit::View* host);
    // Over the whole host; at least 200 high.
    static kit::View* showFilling(kit::View* host);
    // Below the navigation bar on the plain page colour (white in the light theme), edges kept
    // whatever the host's height.
    static kit::View* showBelowBarPlain(kit::View* host);
    // Takes the cover away.
    static void remove(kit::View* host);

    // The inline loading binding screens bind their view model's `loading` to: true covers the
    // host below its bar, false takes the cover away.
    static void loadingBinder(kit::View* host, bool loading);

private:
    enum class Variant { BelowBar, Filling, BelowBarPlain };
    static kit::View* show(kit::View* host, Variant variant);
};
