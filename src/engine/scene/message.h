// The argument of a message sent by name: one borrowed value of any type, or none.
#pragma once

#include <typeinfo>

namespace quillabo {

class Argument {
public:
    Argument() = default;
    template <class T>
    Argument(const T& value) : type(&typeid(T)), value(static_cast<const void*>(&value)) {}
    Argument(const char*) = delete;  // Send a std::string.

    /// Null unless the value is exactly a T.
    template <class T>
    const T* As() const {
        return type && *type == typeid(T) ? static_cast<const T*>(value) : nullptr;
    }

private:
    const std::type_info* type = nullptr;
    const void* value = nullptr;
};

/// Whether it is an error when nothing takes a message.
enum class Receiver { Optional, Required };

}  // namespace quillabo
