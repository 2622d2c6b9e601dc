/*
 * Checks how a demangled type name is shortened: namespaces and enclosing types go, but qualifiers
 * inside template arguments stay.
 */
#include <gtest/gtest.h>

#include "ui/TypeName.h"

using namespace tritile;

namespace {
// Its unnamed namespace is a qualifier that the templated form must drop too.
struct Local {};
}  // namespace

TEST(PlainTypeName, DropsQualifiersOutsideTemplateArguments) {
    struct Case {
        const char* demangled;
        const char* plain;
    } cases[] = {
        {"tritile::GameManager", "GameManager"},
        {"(anonymous namespace)::Manager", "Manager"},
        {"tritile::SingletonComponent<tritile::GameManager>", "SingletonComponent<tritile::GameManager>"},
        {"a::b::Outer::Inner", "Inner"},
        {"int", "int"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainTypeName(c.demangled), c.plain) << c.demangled;
    EXPECT_EQ(PlainTypeName<Local>(), "Local");
}
