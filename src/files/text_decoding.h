#pragma once

#include <string>
#include <string_view>

namespace melvore {

// The text of a file's bytes as UTF-8. Files made here are UTF-8; files made on Windows are in
// the Windows-1252 code page. Every well-formed UTF-8 sequence is kept as it is, and every
// other byte is read as a Windows-1252 character (the five bytes that code page leaves
// undefined, 0x81 0x8D 0x8F 0x90 0x9D, as U+0081 and so on), so the result is always valid
// UTF-8 and no byte is lost. A UTF-8 byte order mark at the start is dropped.
std::string decodeText(std::string_view bytes);

// Appends the UTF-8 bytes of one character (U+0000 to U+10FFFF, no surrogate).
void appendUtf8(std::string& out, char32_t code);

}  // namespace melvore
