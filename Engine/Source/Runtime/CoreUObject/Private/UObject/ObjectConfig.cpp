// UObject::LoadConfig: a config class's section of its Default<Config>.ini read into its Config properties.
#include "Misc/ConfigCacheIni.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

#include <new>
#include <unordered_map>

DEFINE_LOG_CATEGORY_STATIC(LogConfig, Log, All);

namespace
{
/** A value of a property's type, constructed and destroyed with it. */
class FPropertyValueBuffer
{
public:
    // The buffer holds a reference to the property, so the property must outlive it.
    // InitializeValue constructs a value in the raw memory; the destructor undoes both steps in
    // reverse order.
    explicit FPropertyValueBuffer(const FProperty& InProperty) : Property(InProperty)
    {
        const FPropertyValueOps& Ops = Property.GetOps();
        // Raised to at least 1 because zero is no valid std::align_val_t. The aligned delete must
        // be given the same figure, so both places compute it alike.
        Memory = ::operator new(size_t(Ops.Size), std::align_val_t(size_t(FMath::Max(Ops.Alignment, 1))));
        Property.InitializeValue(Memory);
    }
    ~FPropertyValueBuffer()
    {
        Property.DestroyValue(Memory);
        ::operator delete(Memory, std::align_val_t(size_t(FMath::Max(Property.GetOps().Alignment, 1))));
    }
    FPropertyValueBuffer(const FPropertyValueBuffer&) = delete;
    FPropertyValueBuffer& operator=(const FPropertyValueBuffer&) = delete;

    void* Get() const { return Memory; }

private:
    const FProperty& Property;
    void* Memory = nullptr;
};

/** The constructor's values of a class default object's config properties, taken before its first load, so
 *  every later load starts from them rather than from what an earlier configuration left. */
struct FConfigDefaults
{
    TArray<const FProperty*> Properties;
    // Held by pointer because a buffer cannot be copied or moved when the array grows. Values[i]
    // belongs to Properties[i].
    TArray<TUniquePtr<FPropertyValueBuffer>> Values;
};

std::unordered_map<const UClass*, FConfigDefaults>& ConfigDefaults()
{
    static std::unordered_map<const UClass*, FConfigDefaults> Defaults;
    return Defaults;
}

// Starts at the class itself and stops at the nearest one with a config name, so a subclass
// without its own name shares its ancestor's file.
const UClass* FindConfigClass(const UClass* Class)
{
    for (; Class; Class = Class->GetSuperClass())
    {
        if (!Class->GetConfigName().IsNone())
        {
            return Class;
        }
    }
    return nullptr;
}

void RestoreOrRememberDefaults(UObject* DefaultObject, const TArray<const FProperty*>& Properties)
{
    // try_emplace inserts an empty record only the first time a class is seen, so bInserted
    // separates the first load, which remembers values before any ini text has touched them, from
    // later ones, which restore.
    auto [Found, bInserted] = ConfigDefaults().try_emplace(DefaultObject->GetClass());
    FConfigDefaults& Defaults = Found->second;
    if (bInserted)
    {
        for (const FProperty* Property : Properties)
        {
            auto Value = MakeUnique<FPropertyValueBuffer>(*Property);
            Property->CopyCompleteValue(Value->Get(), Property->ContainerPtrToValuePtr<void>(DefaultObject));
            Defaults.Properties.Add(Property);
            Defaults.Values.Add(MoveTemp(Value));
        }
        return;
    }
    // A key since removed from the ini thereby returns to its default instead of keeping the value
    // configured earlier.
    for (int32 Index = 0; Index < Defaults.Properties.Num(); ++Index)
    {
        const FProperty* Property = Defaults.Properties[Index];
        Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(DefaultObject),
                                    Defaults.Values[Index]->Get());
    }
}

void WarnMisfit(const FString& Filename, const FString& Section, const FProperty& Property, const FString& Text,
                const FString& Reason)
{
    UE_LOG(LogConfig, Warning, TEXT("%s: [%s] %s: '%s' does not fit the property%s%s; it keeps its default"), *Filename,
           *Section, *Property.GetName(), *Text, Reason.IsEmpty() ? TEXT("") : TEXT(": "), *Reason);
}

/** Array and set properties take one element per value of the key ("+Key=..." lines). */
void LoadContainer(const FProperty& Property, void* Value, const TArray<FString>& Items, const FString& Filename,
                   const FString& Section)
{
    const FPropertyValueOps& Ops = Property.GetOps();
    // Elements gather in a scratch container that replaces the property's value only once all
    // items fit. For an integer array given 1, 2, x, the x fails and the default stays whole
    // instead of becoming 1, 2.
    FPropertyValueBuffer Loaded(Property);
    for (const FString& Item : Items)
    {
        bool bFits = false;
        FString Reason;
        if (Property.GetKind() == EPropertyKind::Array)
        {
            bFits = Property.GetInner()->ImportText(Item, Ops.AddDefaulted(Loaded.Get()), Reason);
        }
        else
        {
            // A set places an element by its value, so the text is parsed into a separate buffer
            // and the finished element added. An array element can be parsed where it lies.
            FPropertyValueBuffer Element(*Property.GetInner());
            bFits = Property.GetInner()->ImportText(Item, Element.Get(), Reason);
            if (bFits)
            {
                Ops.AddElement(Loaded.Get(), Element.Get());
            }
        }
        if (!bFits)
        {
            WarnMisfit(Filename, Section, Property, Item, Reason);
            return;
        }
    }
    Property.CopyCompleteValue(Value, Loaded.Get());
}
} // namespace

void UObject::LoadConfig()
{
    UClass* Class = GetClass();
    const UClass* ConfigClass = FindConfigClass(Class);
    if (!ConfigClass || !GConfig)
    {
        return;
    }
    TArray<const FProperty*> ConfigProperties;
    for (const FProperty* Property : Class->GetProperties())
    {
        if (Property->HasAnyPropertyFlags(CPF_Config))
        {
            ConfigProperties.Add(Property);
        }
    }
    // Runs before the section is looked up, so a default object returns to its remembered values
    // even when the ini no longer has that section. Other objects keep their current value for a
    // key that is not found.
    if (HasAnyFlags(RF_ClassDefaultObject))
    {
        RestoreOrRememberDefaults(this, ConfigProperties);
    }

    const FString Filename = FConfigCacheIni::GetConfigFilename(ConfigClass->GetConfigName().ToString());
    // The file comes from the class that holds the config name, but the section is the object's
    // own class, so a subclass does not pick up values written under its parent's section.
    const FString Section = Class->GetPathName();
    const FConfigSection* ConfigSection = GConfig->GetSectionPrivate(*Section, Filename);
    if (!ConfigSection)
    {
        return;
    }
    for (const FProperty* Property : ConfigProperties)
    {
        void* Value = Property->ContainerPtrToValuePtr<void>(this);
        switch (Property->GetKind())
        {
        case EPropertyKind::Array:
        case EPropertyKind::Set:
        {
            TArray<FString> Items;
            ConfigSection->MultiFind(Property->GetFName(), Items);
            if (Items.Num() > 0)
            {
                LoadContainer(*Property, Value, Items, Filename, Section);
            }
            break;
        }
        case EPropertyKind::Map:
            // No config property of the game is a map; the dialect's map form is not read.
            break;
        default:
        {
            const FString* Text = ConfigSection->Find(Property->GetFName());
            if (!Text)
            {
                break;
            }
            FPropertyValueBuffer Loaded(*Property);
            // Starts from the current value because struct text may name only some members: (X=1)
            // over X=5, Y=7 must give X=1, Y=7. An import can also fail after writing a few
            // members, and the scratch copy keeps those out of the object.
            Property->CopyCompleteValue(Loaded.Get(), Value);
            FString Reason;
            if (Property->ImportText(*Text, Loaded.Get(), Reason))
            {
                Property->CopyCompleteValue(Value, Loaded.Get());
            }
            else
            {
                WarnMisfit(Filename, Section, *Property, *Text, Reason);
            }
            break;
        }
        }
    }
}
