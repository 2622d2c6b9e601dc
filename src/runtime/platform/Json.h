#pragma once
// JSON for plain records, on nlohmann::ordered_json so members are written in declaration order.
//
//   struct Settings { int level = 1; bool sound = true; };
//   TRITILE_JSON_RECORD(Settings, level, sound)   // in the record's namespace
//
// Reading is by name and strict: members missing from the text keep the record's constructed values, unknown
// members are ignored, and a member of the wrong type (a string for a number, true for a number, a number out
// of range) rejects the whole text. nlohmann's own conversions would quietly turn true into 1 or overflow an
// int.
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tritile {

using Json = nlohmann::ordered_json;

namespace json_detail {

// Thrown inside a read when the text does not fit the record; never escapes FromJson.
struct Mismatch : std::exception {
    const char* what() const noexcept override { return "JSON value of the wrong type"; }
};

inline void Expect(bool holds) {
    if (!holds) throw Mismatch{};
}

template <class J>
concept JsonType = std::same_as<J, nlohmann::json> || std::same_as<J, nlohmann::ordered_json>;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};

template <class J, class T>
void Read(const J& j, T& out) {
    if constexpr (std::is_same_v<T, J>) {
        out = j;  // free-form JSON kept as it is
    } else if constexpr (std::is_same_v<T, bool>) {
        Expect(j.is_boolean());
        out = j.template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            const auto v = j.template get<std::uint64_t>();
            Expect(std::in_range<T>(v));
            out = static_cast<T>(v);
        } else {
            Expect(j.is_number_integer());
            const auto v = j.template get<std::int64_t>();
            Expect(std::in_range<T>(v));
            out = static_cast<T>(v);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        Expect(j.is_number());
        const auto v = j.template get<double>();
        Expect(std::isfinite(v) && std::abs(v) <= static_cast<double>(std::numeric_limits<T>::max()));
        out = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        Expect(j.is_string());
        out = j.template get_ref<const std::string&>();
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename T::value_type v{};
            Read(j, v);
            out = std::move(v);
        }
    } else if constexpr (IsVector<T>::value) {
        Expect(j.is_array());
        T items;
        items.reserve(j.size());
        for (const auto& element : j) {
            typename T::value_type v{};
            Read(element, v);
            items.push_back(std::move(v));
        }
        out = std::move(items);
    } else if constexpr (IsArray<T>::value) {
        Expect(j.is_array() && j.size() == out.size());
        for (std::size_t i = 0; i < out.size(); ++i) Read(j[i], out[i]);
    } else if constexpr (IsStringMap<T>::value) {
        Expect(j.is_object());
        T entries;
        for (const auto& [key, value] : j.items()) {
            typename T::mapped_type v{};
            Read(value, v);
            entries.emplace(key, std::move(v));
        }
        out = std::move(entries);
    } else {
        j.get_to(out);  // records read themselves strictly; anything else as nlohmann knows it
    }
}

// The JSON of a value; optionals and containers of records are written member by member like records.
template <class J, class T>
J Write(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return value ? Write<J>(*value) : J(nullptr);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        J items = J::array();
        for (const auto& element : value) items.push_back(Write<J>(element));
        return items;
    } else if constexpr (IsStringMap<T>::value) {
        J entries = J::object();
        for (const auto& [key, element] : value) entries[key] = Write<J>(element);
        return entries;
    } else {
        return J(value);
    }
}

template <class J, class T>
void ReadMember(const J& j, const char* name, T& member) {
    if (auto it = j.find(name); it != j.end()) Read(*it, member);
}

}  // namespace json_detail

#define TRITILE_JSON_WRITE_MEMBER(member) \
    tritile_json_j[#member] = ::tritile::json_detail::Write<TritileJson>(tritile_json_t.member);
#define TRITILE_JSON_READ_MEMBER(member) \
    ::tritile::json_detail::ReadMember(tritile_json_j, #member, tritile_json_t.member);

// Declares how a plain record is written and read. Use it in the record's namespace, listing every member to
// save.
#define TRITILE_JSON_RECORD(Type, ...)                                                    \
    template <::tritile::json_detail::JsonType TritileJson>                               \
    void to_json(TritileJson& tritile_json_j, const Type& tritile_json_t) {               \
        tritile_json_j = TritileJson::object();                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TRITILE_JSON_WRITE_MEMBER, __VA_ARGS__)) \
    }                                                                                     \
    template <::tritile::json_detail::JsonType TritileJson>                               \
    void from_json(const TritileJson& tritile_json_j, Type& tritile_json_t) {             \
        ::tritile::json_detail::Expect(tritile_json_j.is_object());                       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TRITILE_JSON_READ_MEMBER, __VA_ARGS__))  \
    }

// Compact text. Strings that are not valid UTF-8 are written with U+FFFD in place of the bad bytes, so
// writing never throws.
template <class T>
std::string ToJsonText(const T& value) {
    const Json j = json_detail::Write<Json>(value);
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The value read from parsed JSON, or nothing when it does not fit T.
template <class T>
std::optional<T> FromJson(const Json& j) {
    try {
        T value{};
        json_detail::Read(j, value);
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

// The value read from JSON text, or nothing when the text is not JSON or does not fit T. Never throws.
template <class T>
std::optional<T> FromJsonText(std::string_view text) {
    try {
        const Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (j.is_discarded()) return std::nullopt;
        return FromJson<T>(j);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace tritile
