#pragma once

#include <QString>

namespace sys { class JSON; }

// One web page the server names: its title and address.
struct WebViewUrlItem {
    QString title;
    QString url;

    WebViewUrlItem() = default;
    explicit WebViewUrlItem(const sys::JSON& json);
    friend bool operator==(const WebViewUrlItem&, const WebViewUrlItem&) = default;
};

// Addresses of the information web pages.
struct BVWebViewUrlConfig {
    WebViewUrlItem aboutUs;
    WebViewUrlItem aiPattern;
    WebViewUrlItem supportEmail;

    BVWebViewUrlConfig() = default;
    explicit BVWebViewUrlConfig(const sys::JSON& json);
    friend bool operator==(const BVWebViewUrlConfig&, const BVWebViewUrlConfig&) = default;
};
