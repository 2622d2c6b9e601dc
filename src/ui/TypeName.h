#pragma once
// The plain name of a C++ type for diagnostics: "GameManager", not "tritile::GameManager" or its mangled
// form.
#include <string>
#include <string_view>
#include <typeinfo>

namespace tritile {

// Drops the namespace and enclosing-class qualifiers of a demangled name; template arguments are kept whole.
std::string PlainTypeName(std::string_view demangled);
std::string PlainTypeName(const std::type_info& type);

template <class T>
std::string PlainTypeName() {
    return PlainTypeName(typeid(T));
}

}  // namespace tritile
