// A borrowed callable, for parameters that are called before the function returns. Never allocates.
#pragma once

#include <type_traits>
#include <utility>

namespace quillabo {

template <class Signature>
class FunctionRef;

template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    // Takes only the address, so a temporary lambda lasts just until the call that it is passed to
    // is over. The first condition leaves copying to the copy constructor; otherwise a copy could
    // point at the other FunctionRef instead of at its callable.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<Result, F&, Args...>)
    FunctionRef(F&& callable)
        : target(const_cast<void*>(static_cast<const void*>(&callable))), call([](void* f, Args... args) -> Result {
              return static_cast<Result>((*static_cast<std::remove_reference_t<F>*>(f))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return call(target, std::forward<Args>(args)...); }

private:
    void* target;
    Result (*call)(void*, Args...);
};

}  // namespace quillabo
