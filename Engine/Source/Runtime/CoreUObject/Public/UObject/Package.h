#pragma once

#include "UObject/Object.h"
#include "Package.generated.h"

/** The outermost object of an asset ("/Game/Data/Shapes/Hull3") or of transient objects. */
UCLASS()
class COREUOBJECT_API UPackage : public UObject
{
    GENERATED_BODY()

public:
    /** The content file the package was loaded from; empty for packages made in memory. */
    FString FileName;
};

/** The package with this long name, made when it does not exist yet. */
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);
COREUOBJECT_API UPackage* FindPackage(const TCHAR* PackageName);
