#pragma once
// Bytes from a layout text or a file name as they may go into a log line or a terminal: a malformed text
// can hold anything, and a control byte or a stray escape sequence must not reach either raw.
#include <cstddef>
#include <string>
#include <string_view>

namespace tritile {

// Printable ASCII as it is, except that a backslash and a double quote get a backslash; tab, line feed and
// carriage return as \t, \n and \r; every other byte as \xHH. Longer input is cut after `limit` bytes and
// ends in "...".
std::string Printable(std::string_view bytes, std::size_t limit = 40);

}  // namespace tritile
