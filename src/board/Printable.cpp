/*
 * Escapes bytes one at a time, with no UTF-8 decoding, so a multi-byte character comes out as
 * several \x groups.
 */
#include "board/Printable.h"

namespace tritile {

std::string Printable(std::string_view bytes, std::size_t limit) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    const std::string_view shown = bytes.substr(0, limit);
    out.reserve(shown.size());
    for (const char ch : shown) {
        // Where char is signed, a byte from 0x80 up would be negative and index outside kHex;
        // unsigned, 0xE2 gives "\xe2".
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '\\' || ch == '"') {
            out += '\\';
            out += ch;
        } else if (ch == '\t') {
            out += "\\t";
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (byte >= 0x20 && byte < 0x7f) {
            out += ch;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    if (bytes.size() > limit) out += "...";
    return out;
}

}  // namespace tritile
