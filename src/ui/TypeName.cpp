/*
 * Demangles a type's name and cuts off its leading qualifiers.
 */
#include "ui/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tritile {

std::string PlainTypeName(std::string_view demangled) {
    // Only qualifiers outside brackets count: "a::B<c::D>" is "B<c::D>", "(anonymous namespace)::E" is "E".
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < demangled.size(); ++i) {
        const char c = demangled[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        // Each match moves the start past its "::", so the last one wins: in
        // "tritile::GameManager" the colon at 7 gives 9. Without a match the whole name is kept.
        if (depth == 0 && c == ':' && i + 1 < demangled.size() && demangled[i + 1] == ':') start = i + 2;
    }
    return std::string(demangled.substr(start));
}

std::string PlainTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // If demangling fails, the mangled name is used instead.
    return PlainTypeName(status == 0 && name ? std::string_view(name.get()) : std::string_view(type.name()));
}

}  // namespace tritile
