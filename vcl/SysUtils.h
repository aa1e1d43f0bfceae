#pragma once
// Exception: the one error type of the platform layer. Every event handler runs
// through the application's dispatch point, which catches it and shows its message.
// SameText: the layer's one comparison of names.

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Compares two texts ignoring the case of ASCII letters, as names in form
// resources, colour and font names are compared.
constexpr bool SameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}
