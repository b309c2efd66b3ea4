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

/** A short quote of the offending value for error lines. */
FString Describe(const FContentJson& Json)
{
    std::string Text = Json.dump(-1, ' ', false, FContentJson::error_handler_t::replace);
    if (Text.size() > 40)
    {
        Text = Text.substr(0, 37) + "...";
    }
    return FString(Text.c_str());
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
