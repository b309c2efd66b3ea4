// The content serializer's path and error reporting; reading, writing and the built-in formats live beside it.
#include "Serialization/JsonObjectSerializer.h"

#include "UObject/NoExportTypes.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY(LogContent);

FJsonObjectSerializer::FJsonObjectSerializer(const FString& InSourceName) : SourceName(InSourceName)
{
}

FJsonObjectSerializer::FScopedPath::FScopedPath(FJsonObjectSerializer& InSerializer, const FString& Segment)
    : Serializer(InSerializer)
{
    Serializer.PathSegments.Add(Segment);
}

FJsonObjectSerializer::FScopedPath::~FScopedPath()
{
    // Removes whichever segment is last, so scopes must end in the reverse order of their
    // creation, as local variables do.
    Serializer.PathSegments.Pop();
}

FString FJsonObjectSerializer::CurrentPath() const
{
    FString Path;
    for (const FString& Segment : PathSegments)
    {
        // Segments bring their own dots and brackets: Slots, [2] and .X join to Slots[2].X.
        Path += Segment;
    }
    return Path;
}

void FJsonObjectSerializer::ReportError(const FString& Message)
{
    // An error is counted and logged but does not stop the read. The path comes from the scopes
    // still open, so report before they end.
    ++NumErrors;
    const FString Path = CurrentPath();
    if (Path.IsEmpty())
    {
        UE_LOG(LogContent, Error, TEXT("%s: %s"), *SourceName, *Message);
    }
    else
    {
        UE_LOG(LogContent, Error, TEXT("%s: %s: %s"), *SourceName, *Path, *Message);
    }
}
