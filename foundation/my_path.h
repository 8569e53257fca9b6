#pragma once

// An owned UTF-16 file path (the working folder, files chosen in the dialogs). Its buffer comes
// from malloc; the empty path is a lone terminator. Copies are deep.
class t_my_path {
public:
    t_my_path();
    explicit t_my_path(const char16_t* text);  // null gives the empty path
    t_my_path(const t_my_path& other);
    t_my_path& operator=(const t_my_path& other) { return assign(other); }
    ~t_my_path() { clear(); }

    // The path; the empty text after clear.
    const char16_t* c_str() const { return path_ ? path_ : u""; }

    // Frees the buffer; the path is without one until it is assigned again.
    void clear();
    t_my_path& assign(const t_my_path& other);

private:
    char16_t* path_ = nullptr;
};
