#pragma once

// Whether the interface language is written right to left: the language code of the language
// manager, read at each call, taken as a locale ("en" when it yields no language).
bool isInterfaceRightToLeft();

class QString;
// `text` kept as one left-to-right run inside right-to-left text (a masked phone number, an
// address): wrapped in a left-to-right isolate in a right-to-left language, as it is otherwise.
QString leftToRightIsolated(const QString& text);
