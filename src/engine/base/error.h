// The one exception type of the game. The world catches it at the boundary of a hook, listener, routine or tween.
#pragma once

#include <fmt/format.h>
#include <stdexcept>

namespace quillabo {

class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace quillabo
