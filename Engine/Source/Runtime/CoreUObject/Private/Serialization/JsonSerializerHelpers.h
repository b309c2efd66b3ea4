// What the reader, the writer and the built-in formats of the content serializer share.
#pragma once

#include "Serialization/JsonObjectSerializer.h"
#include "UObject/ScopedPropertyValue.h"

namespace UE::Json::Private
{
FString ToFString(const FContentJson& Json);
FContentJson ToJson(const FString& String);
/** A short quote of the offending value for error lines. */
FString Describe(const FContentJson& Json);
FString Expected(const TCHAR* What, const FContentJson& Json);
bool IsSkippedProperty(const FProperty* Property);
} // namespace UE::Json::Private
