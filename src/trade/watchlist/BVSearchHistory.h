#pragma once

#include <QString>
#include <QStringList>

// The recent searches of the add-instrument screens, kept in the settings store: newest first,
// at most ten, no two equal. Only texts whose result the user opened are remembered.
namespace BVSearchHistory {

// The stored list; a stored value that is not a list of texts reads as empty.
QStringList stored();
// Puts `text` first, unless it is already there (then nothing moves); the eleventh goes.
void remember(const QString& text);
// Stores the empty list.
void clear();

} // namespace BVSearchHistory
