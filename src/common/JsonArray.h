#pragma once
// Arrays saved as JSON inside a one-member wrapper record, {"private_ad":[...]}, the form the store has
// always held them in. Items are read as strictly as the records of Json.h: an int item takes only an integer
// in int range, never true, 2.9 or 1e30.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/platform/Json.h"

namespace tritile {

struct JsonArray {
    static constexpr const char* kMember = "private_ad";

    template <class T>
    static std::string ToJson(const std::vector<T>& items) {
        nlohmann::ordered_json record = nlohmann::ordered_json::object();
        record[kMember] = items;
        return record.dump();
    }

    // The items, or nullopt when the text is not such a record or an item has the wrong shape; callers that
    // want "nothing saved yet" take value_or({}). A record without the member reads as the empty array, the
    // way a missing field keeps its default everywhere else in the save.
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view text) {
        const auto record = nlohmann::ordered_json::parse(text, nullptr, false);
        if (record.is_discarded() || !record.is_object()) return std::nullopt;
        const auto member = record.find(kMember);
        if (member == record.end()) return std::vector<T>{};
        if (!member->is_array()) return std::nullopt;
        return tritile::FromJson<std::vector<T>>(*member);
    }
};

}  // namespace tritile
