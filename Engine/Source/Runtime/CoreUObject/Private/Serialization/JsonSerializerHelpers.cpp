#include "JsonSerializerHelpers.h"

namespace UE::Json::Private
{
FString ToFString(const FContentJson& Json)
{
    return FString(Json.get_ref<const std::string&>().c_str());
}

FContentJson ToJson(const FString& String)
{
    return FContentJson(std::string(*String));
}

/** A short quote of the offending value for error lines; it never walks more of a large value than it shows. */
FString Describe(const FContentJson& Json)
{
    return FJsonInput::Quote(Json);
}

FString Expected(const TCHAR* What, const FContentJson& Json)
{
    return FString::Printf(TEXT("expected %s, found %s"), What, *Describe(Json));
}

bool IsSkippedProperty(const FProperty* Property)
{
    return Property->HasAnyPropertyFlags(CPF_Transient) || Property->GetKind() == EPropertyKind::Delegate;
}
} // namespace UE::Json::Private
