#pragma once
// A value or the reason there is none, for operations whose failure the caller reports to the player.
#include <string>
#include <utility>

namespace tritile {

template <class T>
struct Result {
    T value{};
    std::string error;  // empty on success

    static Result Ok(T v) { return Result{std::move(v), {}}; }
    static Result Fail(std::string message) { return Result{T{}, std::move(message)}; }
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

}  // namespace tritile
