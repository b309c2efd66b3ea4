// Reflection markers, the flags the reflection data carries, and the bodies the header tool expands into
// every reflected class and structure.
#pragma once

#include "CoreMinimal.h"

// Supplies the vocabulary that reflected headers and the code generated for them share. The marker
// macros vanish when compiled, while GENERATED_BODY turns into a macro name built from the file
// and line where it stands, through which the class or structure body gets its aliases, static
// accessor and friend declarations. The flag enumerations describe objects, classes, properties,
// functions and structures as single bits, with operators that keep combined values in their own
// enumeration type. The operators are constexpr, so combined flags can be formed at compile time.
class UObject;
class UClass;
class UScriptStruct;
class UEnum;

// Declarations inside `#if !CPP` are for the header tool's eyes only.
#ifndef CPP
#define CPP 1
#endif

// Markers read by the header tool; they compile to nothing.
#define UCLASS(...)
// The markers are variadic so that a specifier list with commas is accepted. The arguments are
// dropped by the preprocessor, so the C++ compiler does not check their spelling.
#define USTRUCT(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)
#define UPARAM(...)
#define UDELEGATE(...)
#define UINTERFACE(...)

// Pasting takes two steps because ## uses its operands unexpanded. The outer macro lets
// CURRENT_FILE_ID and __LINE__ expand first; pasting them directly would join the words themselves
// instead of their values.
#define TW_BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define TW_BODY_MACRO_COMBINE(A, B, C, D) TW_BODY_MACRO_COMBINE_INNER(A, B, C, D)
#define GENERATED_BODY(...) TW_BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
// Both spellings drop their arguments and forward. __LINE__ still yields the line where the outer
// macro was written, so the same per-line macro name results.
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY()
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()

/** The enumeration object of a reflected enumeration; defined by the generated code of its module. */
template <typename TEnum>
UEnum* StaticEnum();

/** Structures of Core that cannot carry a StaticStruct of their own are described here (see NoExportTypes.h). */
template <typename T>
struct TBaseStructure;

// The enumerators are not listed in bit order: bits 15 and 16 come after bit 17. Compare a new
// flag with the whole list, not just with the last entry, before choosing its bit.
enum EObjectFlags : uint32
{
    RF_NoFlags = 0,
    RF_Public = 1u << 0,
    RF_Standalone = 1u << 1,
    RF_Transactional = 1u << 3,
    RF_ClassDefaultObject = 1u << 4,
    RF_ArchetypeObject = 1u << 5,
    RF_Transient = 1u << 6,
    RF_NeedLoad = 1u << 10,
    RF_WasLoaded = 1u << 14,
    RF_DefaultSubObject = 1u << 17,
    RF_BeginDestroyed = 1u << 15,
    RF_FinishDestroyed = 1u << 16,
};
// The operands are cast to uint32 so that the built-in operator runs; applying | to the
// enumeration values here would call this function again without end. For example, RF_Public |
// RF_Transient is 1 | 64, which gives 65.
constexpr EObjectFlags operator|(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) | uint32(B)); }
constexpr EObjectFlags operator&(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) & uint32(B)); }
// Sets bits that have no enumerator, which is valid because the underlying type is fixed. Together
// with &= it clears flags: 65 & ~64 leaves 1.
constexpr EObjectFlags operator~(EObjectFlags A) { return EObjectFlags(~uint32(A)); }
constexpr EObjectFlags& operator|=(EObjectFlags& A, EObjectFlags B) { return A = A | B; }
constexpr EObjectFlags& operator&=(EObjectFlags& A, EObjectFlags B) { return A = A & B; }

// This enumeration has no & or ~ of its own. Testing with & falls back to the built-in operator
// and gives a plain unsigned integer, which is fine in a condition but needs a cast to be stored
// as EClassFlags again.
enum EClassFlags : uint32
{
    CLASS_None = 0,
    CLASS_Abstract = 1u << 0,
    CLASS_DefaultConfig = 1u << 1,
    CLASS_Config = 1u << 2,
    CLASS_Transient = 1u << 3,
    CLASS_Native = 1u << 5,
    CLASS_NotPlaceable = 1u << 7,
    CLASS_Deprecated = 1u << 25,
    CLASS_MinimalAPI = 1u << 19,
    CLASS_BlueprintType = 1u << 20,   // stand-in: Blueprintable or BlueprintType
    CLASS_CompiledFromBlueprint = 1u << 18,
};
constexpr EClassFlags operator|(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) | uint32(B)); }
constexpr EClassFlags& operator|=(EClassFlags& A, EClassFlags B) { return A = A | B; }

// Needs 64 bits because the flags reach bit 60. The 1ull matters as well: shifting a 32-bit one by
// 32 or more is undefined.
enum EPropertyFlags : uint64
{
    CPF_None = 0,
    CPF_Edit = 1ull << 0,
    CPF_ConstParm = 1ull << 1,
    CPF_BlueprintVisible = 1ull << 2,
    CPF_ExportObject = 1ull << 3,
    CPF_BlueprintReadOnly = 1ull << 4,
    CPF_Net = 1ull << 5,
    CPF_EditFixedSize = 1ull << 6,
    CPF_Parm = 1ull << 7,
    CPF_OutParm = 1ull << 8,
    CPF_ZeroConstructor = 1ull << 9,
    CPF_ReturnParm = 1ull << 10,
    CPF_DisableEditOnTemplate = 1ull << 11,
    CPF_Transient = 1ull << 13,
    CPF_Config = 1ull << 14,
    CPF_DisableEditOnInstance = 1ull << 16,
    CPF_EditConst = 1ull << 17,
    CPF_GlobalConfig = 1ull << 18,
    CPF_InstancedReference = 1ull << 19,
    CPF_DuplicateTransient = 1ull << 21,
    CPF_SaveGame = 1ull << 24,
    CPF_NoClear = 1ull << 25,
    CPF_BlueprintAssignable = 1ull << 28,
    CPF_Deprecated = 1ull << 29,
    CPF_BlueprintCallable = 1ull << 35,
    CPF_BlueprintAuthorityOnly = 1ull << 36,
    CPF_TextExportTransient = 1ull << 37,
    CPF_NonPIEDuplicateTransient = 1ull << 38,
    CPF_AdvancedDisplay = 1ull << 40,
    CPF_Protected = 1ull << 41,
    CPF_SkipSerialization = 1ull << 52,
    CPF_VisibleOnly = 1ull << 60,   // stand-in: Visible*
};
constexpr EPropertyFlags operator|(EPropertyFlags A, EPropertyFlags B) { return EPropertyFlags(uint64(A) | uint64(B)); }
// Returns the enumeration type, so a masked value can be passed on as flags without a cast.
constexpr EPropertyFlags operator&(EPropertyFlags A, EPropertyFlags B) { return EPropertyFlags(uint64(A) & uint64(B)); }
constexpr EPropertyFlags& operator|=(EPropertyFlags& A, EPropertyFlags B) { return A = A | B; }

// Bits up to 30 fit in 32 bits, and the unsigned 1u keeps the shifts out of signed arithmetic.
// FUNC_Native | FUNC_Public is 1024 + 131072 = 132096.
enum EFunctionFlags : uint32
{
    FUNC_None = 0,
    FUNC_Final = 1u << 0,
    FUNC_BlueprintAuthorityOnly = 1u << 2,
    FUNC_BlueprintCosmetic = 1u << 3,
    FUNC_Net = 1u << 6,
    FUNC_Exec = 1u << 9,
    FUNC_Native = 1u << 10,
    FUNC_Event = 1u << 11,
    FUNC_Static = 1u << 13,
    FUNC_Public = 1u << 17,
    FUNC_Private = 1u << 18,
    FUNC_Protected = 1u << 19,
    FUNC_Delegate = 1u << 20,
    FUNC_HasOutParms = 1u << 22,
    FUNC_BlueprintCallable = 1u << 26,
    FUNC_BlueprintEvent = 1u << 27,
    FUNC_BlueprintPure = 1u << 28,
    FUNC_EditorOnly = 1u << 29,
    FUNC_Const = 1u << 30,
};
constexpr EFunctionFlags operator|(EFunctionFlags A, EFunctionFlags B) { return EFunctionFlags(uint32(A) | uint32(B)); }
constexpr EFunctionFlags& operator|=(EFunctionFlags& A, EFunctionFlags B) { return A = A | B; }

enum EStructFlags : uint32
{
    STRUCT_NoFlags = 0,
    STRUCT_Native = 1u << 0,
    STRUCT_Atomic = 1u << 4,
    STRUCT_Immutable = 1u << 5,   // stored as raw bytes in save games, as the engine does for FGuid and FVector
    STRUCT_NoExport = 1u << 6,
};
// STRUCT_Atomic | STRUCT_Immutable gives 16 | 32 = 48, still typed as EStructFlags, so it can be
// assigned to a flags field directly.
constexpr EStructFlags operator|(EStructFlags A, EStructFlags B) { return EStructFlags(uint32(A) | uint32(B)); }
constexpr EStructFlags& operator|=(EStructFlags& A, EStructFlags B) { return A = A | B; }

namespace UE::CodeGen
{
// Declared here because the body macros below befriend these templates by qualified name, and a
// qualified friend declaration can only name something already declared.
template <typename T>
class TClassBuilder;
template <typename T>
class TStructBuilder;
}

/** Expanded by GENERATED_BODY() in a reflected class. Leaves the access at public. */
#define DECLARE_GENERATED_CLASS_BODY(TClass, TSuperClass)                                                             \
public:                                                                                                               \
    using ThisClass = TClass;                                                                                         \
    using Super = TSuperClass;                                                                                        \
    static UClass* StaticClass();                                                                                     \
    friend struct Z_Construct_UClass_##TClass##_Statics;                                                              \
    friend class UE::CodeGen::TClassBuilder<TClass>;

/** Expanded by GENERATED_BODY() in a reflected structure. Leaves the access at public. */
#define DECLARE_GENERATED_STRUCT_BODY(TStruct)                                                                        \
public:                                                                                                               \
    using ThisStruct = TStruct;                                                                                       \
    static UScriptStruct* StaticStruct();                                                                             \
    friend struct Z_Construct_UScriptStruct_##TStruct##_Statics;                                                      \
    friend class UE::CodeGen::TStructBuilder<TStruct>;
