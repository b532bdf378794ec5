/*
 * Changes case, searches, cuts and cleans text without altering the caller's copy. Work is done on
 * bytes, which leaves UTF-8 intact when only ASCII is touched; RemoveAccents alone looks at whole
 * characters, through utf8proc.
 */
#include "engine/core/text.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

}  // namespace

std::string ToLower(std::string_view text) { return Mapped(text, Lower); }

std::string ToUpper(std::string_view text) { return Mapped(text, Upper); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

// Goes on after each match, so inserted text is not searched again: "aaa" with "aa" to "b" gives
// "ba". An empty `from` would match forever, and so leaves the text as it is.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

// The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// "a,,b" gives "a", "" and "b"; empty text gives one empty piece, so the list is never empty.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string RemoveAccents(std::string_view text) {
    utf8proc_uint8_t* mapped = nullptr;
    // Splits letters from their marks, drops the marks and recomposes the rest. The length is
    // passed because a view need not end in a zero byte.
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text),
                     &mapped, utf8proc_option_t(UTF8PROC_COMPOSE | UTF8PROC_STRIPMARK));
    if (length < 0) return std::string(text);
    std::string result(reinterpret_cast<const char*>(mapped), length);
    // utf8proc allocates the buffer with malloc and leaves it to the caller to free.
    std::free(mapped);
    return result;
}

}  // namespace engine
