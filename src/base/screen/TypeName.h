#pragma once

#include <QString>
#include <typeinfo>

// The unqualified name of a type as written in code ("BVLoginViewModel", "Page<Row>"): the names
// the app registers its screens and view models under.
QString unqualifiedTypeName(const std::type_info& type);
