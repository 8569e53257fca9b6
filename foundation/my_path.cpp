/*
 * Deep-copies UTF-16 paths into buffers from malloc, so each t_my_path owns its own terminated
 * text, and clear gives that text back with free.
 */
#include "foundation/my_path.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/utf_conversion.h"

namespace {

char16_t* malloc_copy(const char16_t* text) {
    if (!text) text = u"";  // null stands for the empty text
    std::size_t n = wide_length(text);
    auto* out = static_cast<char16_t*>(std::malloc((n + 1) * sizeof(char16_t)));
    if (!out) throw std::bad_alloc();
    std::memcpy(out, text, n * sizeof(char16_t));
    out[n] = 0;
    return out;
}

}  // namespace

t_my_path::t_my_path() : path_(malloc_copy(nullptr)) {}

t_my_path::t_my_path(const char16_t* text) : path_(malloc_copy(text)) {}

t_my_path::t_my_path(const t_my_path& other) : path_(malloc_copy(other.path_)) {}

void t_my_path::clear() {
    std::free(path_);
    path_ = nullptr;
}

t_my_path& t_my_path::assign(const t_my_path& other) {
    if (&other == this) return *this;
    // The copy is made before the old buffer is freed, so a failed allocation throws while this
    // path still holds its old text.
    char16_t* copy = malloc_copy(other.path_);
    clear();
    path_ = copy;
    return *this;
}
