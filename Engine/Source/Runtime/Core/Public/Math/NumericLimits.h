/*
 * Gives the bounds of the fixed-width integer and floating-point types in two forms: macros for
 * code that names a type outright, and a template, forwarding to std::numeric_limits, for code
 * generic over T.
 */
#pragma once

#include "HAL/Platform.h"

#include <limits>

#define MIN_uint8 ((uint8)0x00)
#define MIN_uint16 ((uint16)0x0000)
#define MIN_uint32 ((uint32)0x00000000)
#define MIN_uint64 ((uint64)0x0000000000000000)
#define MIN_int8 ((int8)-128)
#define MIN_int16 ((int16)-32768)
#define MIN_int32 (std::numeric_limits<int32>::min())
#define MIN_int64 (std::numeric_limits<int64>::min())

#define MAX_uint8 ((uint8)0xff)
#define MAX_uint16 ((uint16)0xffff)
#define MAX_uint32 ((uint32)0xffffffff)
#define MAX_uint64 ((uint64)0xffffffffffffffff)
#define MAX_int8 ((int8)0x7f)
#define MAX_int16 ((int16)0x7fff)
#define MAX_int32 ((int32)0x7fffffff)
#define MAX_int64 ((int64)0x7fffffffffffffff)

/* The smallest positive normal values, not the most negative ones: a running maximum over floats
   that may be negative has to start from -MAX_flt or Lowest(). */
#define MIN_flt (1.175494351e-38F)
#define MAX_flt (3.402823466e+38F)
#define MIN_dbl (2.2250738585072014e-308)
#define MAX_dbl (1.7976931348623158e+308)

/** Engine-named numeric limits: Min() of a floating type is its smallest positive value, Lowest() the most negative. */
template <typename T> struct TNumericLimits
{
    static constexpr T Min() { return std::numeric_limits<T>::min(); }
    static constexpr T Max() { return std::numeric_limits<T>::max(); }
    static constexpr T Lowest() { return std::numeric_limits<T>::lowest(); }
};
