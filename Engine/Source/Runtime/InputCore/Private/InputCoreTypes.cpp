/*
 * Defines the shared key constants, each built from its own name; Invalid is default-constructed,
 * so its IsValid returns false.
 */
#include "InputCoreTypes.h"

const FKey EKeys::Invalid;
const FKey EKeys::LeftMouseButton(TEXT("LeftMouseButton"));
const FKey EKeys::RightMouseButton(TEXT("RightMouseButton"));
const FKey EKeys::MiddleMouseButton(TEXT("MiddleMouseButton"));
const FKey EKeys::ThumbMouseButton(TEXT("ThumbMouseButton"));
const FKey EKeys::ThumbMouseButton2(TEXT("ThumbMouseButton2"));
