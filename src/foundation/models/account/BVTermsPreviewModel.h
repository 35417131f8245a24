#pragma once

#include <QString>

namespace sys {
class JSON;
}

// One content page of the back end ("app.cms_archives/page" by page number): terms, agreements, legal
// statements and rules. Read from the answer's `response` object; a missing key gives the empty text.
struct BVTermsPreviewModel {
    BVTermsPreviewModel() = default;
    explicit BVTermsPreviewModel(const sys::JSON& json);
    QString title;
    QString description;
    QString updatetime;  // as sent
    QString content;     // HTML
};
