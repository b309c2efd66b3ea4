// Engine-named callable wrappers over std::function.
#pragma once

#include "CoreTypes.h"

#include <functional>

template <typename FuncType> using TFunction = std::function<FuncType>;

/** Here a TFunctionRef owns a copy of its callable; it is only ever passed down a call, so that does not show. */
template <typename FuncType> using TFunctionRef = std::function<FuncType>;

/** Holds copyable callables only: the standard library this builds on has no move-only function wrapper yet. */
template <typename FuncType> using TUniqueFunction = std::function<FuncType>;
