#pragma once

#include <string>

// A text value to bind, or NULL; it only points at text that outlives the statement step.
struct SqlText {
    const char* data = nullptr;
    int size = 0;

    SqlText(const std::string& text) : data(text.c_str()), size(static_cast<int>(text.size())) {}
    SqlText(const char* text) : data(text), size(text ? static_cast<int>(std::char_traits<char>::length(text)) : 0) {}
    static SqlText null() { return SqlText(static_cast<const char*>(nullptr)); }
};
