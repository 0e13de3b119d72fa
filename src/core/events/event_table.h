// Listeners by event name: what the world's bus and an object's own bus are both made of. All listeners of one name
// take the same arguments, and a listener is known by its owner and its method.
#pragma once

#include <array>
#include <bit>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "engine/base/error.h"
#include "engine/scene/entity.h"

namespace quillabo {

class Log;

class EventTable {
public:
    struct ListenerException : Error {
        using Error::Error;
    };

    /// A callback whose argument types have been forgotten, but for their names.
    struct Callback {
        using MethodId = std::array<std::byte, sizeof(void (Entity::*)())>;

        template <class T, class C, class... Params>
        Callback(T* target, void (C::*method)(Params...))
            : Callback(Owner(target), std::function([=](Params... params) { (target->*method)(params...); })) {
            this->method = std::bit_cast<MethodId>(method);
        }

        template <class... Params>
        Callback(Owner owner, std::function<void(Params...)> function)
            : owner(owner), signature(Signature<Params...>()), call([function](const void* arguments) {
                  std::apply(function, *static_cast<const Arguments<Params...>*>(arguments));
              }) {}

        Owner owner;
        MethodId method{};
        std::string_view signature;
        std::function<void(const void* arguments)> call;
    };

    /// These two throw a ListenerException, and change nothing, if the name's listeners take other arguments.
    void Add(std::string_view name, Callback listener);
    /// Takes out the last of its occurrences.
    void Remove(std::string_view name, const Callback& listener);

    /// Calls those who listen as it begins, in the order of adding. False, and no call, if they take other arguments.
    template <class... Args>
    [[nodiscard]] bool Dispatch(std::string_view name, const Args&... args) const {
        // A string literal becomes a temporary string, which lives until the end of this expression.
        return DispatchAs<Carried<Args>...>(name, args...);
    }

    bool Has(std::string_view name) const;
    void RemoveNames(FunctionRef<bool(const std::string&)> unwanted);
    void Print(const Log& log) const;

private:
    using Listeners = std::vector<Callback>;
    template <class T>
    using Carried = std::conditional_t<std::is_convertible_v<const T&, const char*>, std::string, T>;
    template <class... Params>
    using Arguments = std::tuple<const std::remove_cvref_t<Params>&...>;

    template <class... Params>
    static constexpr std::string_view Signature() {
        return TypeName<void(std::remove_cvref_t<Params>...)>();
    }

    template <class... Args>
    bool DispatchAs(std::string_view name, const Args&... args) const {
        Arguments<Args...> arguments(args...);
        return Deliver(name, Signature<Args...>(), &arguments);
    }

    bool Deliver(std::string_view name, std::string_view signature, const void* arguments) const;
    Listeners Living(std::string_view name) const;
    void Store(std::string_view name, Listeners listeners);

    // A list is replaced, never edited, so that a dispatch can go on with the one it began with.
    std::map<std::string, std::shared_ptr<const Listeners>, std::less<>> lists;
};

}  // namespace quillabo
