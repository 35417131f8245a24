#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace sys {

// An alphabetical index in the way of a language: its section titles (the letters of its
// alphabet, then "#" for names that begin with anything else), the section each name falls in,
// and the language's sorting order. Built once per language; const use is thread-safe.
class IndexedCollation {
public:
    // `language` is a language code ("en", "zh-Hans", "ar"); an unknown one falls back to the root order.
    explicit IndexedCollation(const QString& language);
    ~IndexedCollation();
    IndexedCollation(const IndexedCollation&) = delete;
    IndexedCollation& operator=(const IndexedCollation&) = delete;

    // Every title, "#" last.
    const QStringList& sectionTitles() const;
    // Index into sectionTitles() of the section `name` belongs to.
    int section(const QString& name) const;
    // Negative, 0 or positive as `a` sorts before, with or after `b`.
    int compare(const QString& a, const QString& b) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace sys
