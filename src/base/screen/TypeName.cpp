#include "base/screen/TypeName.h"

#include <cxxabi.h>
#include <cstdlib>

QString unqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 && demangled ? demangled : type.name());
    std::free(demangled);
    // Drop the namespaces of the type itself, not those inside its template arguments.
    int depth = 0, start = 0;
    for (int i = 0; i + 1 < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c == u'<') ++depth;
        else if (c == u'>') --depth;
        else if (depth == 0 && c == u':' && name.at(i + 1) == u':') start = i + 2;
    }
    return name.mid(start);
}
