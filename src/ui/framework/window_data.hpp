#pragma once

#include <utility>

namespace pawtel {

// A window that cannot show without data (its room, its CEO) declares that data as the parameters
// of `void Prepare(...)`.
template <class T>
concept WindowWithData = requires {
    &T::Prepare;
};

// What OpenWindow<T>(data...) accepts: nothing for a window without data, else what its Prepare
// takes. Opening a window without its data, or with the wrong data, does not compile.
template <class T, class... Data>
concept OpensWith = (sizeof...(Data) == 0 && !WindowWithData<T>) ||
                    (sizeof...(Data) > 0 &&
                     requires(T & window, Data&&... data) { window.Prepare(std::forward<Data>(data)...); });

}  // namespace pawtel
