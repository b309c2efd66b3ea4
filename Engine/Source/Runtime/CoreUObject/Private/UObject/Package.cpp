/*
 * Finds or creates packages, which are stored as objects without an outer and so are looked up by
 * name under a null outer.
 */
#include "UObject/Package.h"

#include "UObjectArray.h"

UPackage* CreatePackage(const TCHAR* PackageName)
{
    if (UPackage* Existing = FindPackage(PackageName))
    {
        return Existing;
    }
    UPackage* Package = NewObject<UPackage>(nullptr, UPackage::StaticClass(), FName(PackageName), RF_Public);
    return Package;
}

UPackage* FindPackage(const TCHAR* PackageName)
{
    UObject* Found = FUObjectArray::Get().FindByName(nullptr, FName(PackageName));
    return Found && Found->IsA(UPackage::StaticClass()) ? static_cast<UPackage*>(Found) : nullptr;
}
