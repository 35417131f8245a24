#pragma once

#include <QString>

namespace sys {

// Translation tables keyed by the source text. The table of a language is every "*.tsv" file of
// the resource folder ":/i18n/<code>/", merged in file-name order (a later file wins). Each line is
// "source<TAB>translation"; further columns are notes and ignored; "\n", "\t" and "\\" stand for
// a line break, a tab and a backslash. Lines without a tab or with an empty translation are
// skipped, so such a text shows its source. Tables load on first use of their language.
// Thread-safe.
class Localization {
public:
    // The language whose table answers lookups; "en" until set.
    static QString language();
    static void setLanguage(const QString& code);
    // The translation of `source` in the current language; without one, its English entry (not for
    // the Chinese languages), and without that `source` itself.
    static QString lookup(const QString& source);
    // The same, for a given language.
    static QString lookup(const QString& source, const QString& code);
    // Forgets loaded tables, so that the next lookup reads the resources again.
    static void reload();
};

// Every user-visible text goes through here.
inline QString localized(const QString& source) { return Localization::lookup(source); }

} // namespace sys
