/*
 * Builds a level's list of actor placements and turns level names into object paths.
 */
#include "Engine/LevelAsset.h"

// The returned reference points into Actors, so a later add can leave it dangling.
FLevelActorPlacement& ULevelAsset::AddActor(TSubclassOf<AActor> ActorClass, FName ActorName, FVector ActorLocation)
{
    FLevelActorPlacement Placement;
    Placement.Class = ActorClass;
    Placement.Name = ActorName;
    Placement.Location = ActorLocation;
    return Actors[Actors.Add(Placement)];
}

// Both "Arena" and "/Game/Maps/Arena" give "/Game/Maps/Arena.Arena"; blank input gives an empty
// string.
FString ULevelAsset::ResolveLevelPath(const FString& LevelName)
{
    const FString Name = LevelName.TrimStartAndEnd();
    if (Name.IsEmpty())
    {
        return FString();
    }
    if (!Name.StartsWith(TEXT("/")))
    {
        return FString::Printf(TEXT("/Game/Maps/%s.%s"), *Name, *Name);
    }
    if (Name.Contains(TEXT(".")))
    {
        return Name;
    }
    const int32 LastSlash = Name.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
    return Name + TEXT(".") + Name.RightChop(LastSlash + 1);
}
