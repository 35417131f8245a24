#pragma once

// Whether the interface language is written right to left, asked anew at each call: the language
// code of the language manager, taken as a locale ("en" when it yields no language).
bool isInterfaceRightToLeft();
