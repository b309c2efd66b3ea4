// What the header tool reads from one header: the reflected classes, structures and enumerations with their
// specifiers, metadata and members, in declaration order. Types are never interpreted, only named.
#pragma once

#include "HeaderLexer.h"

#include <string>
#include <vector>

/** One `Key` or `Key = Value` entry of a marker; Value is empty for a bare key. */
struct FSpecifier
{
    std::string Key;
    std::string Value;
};
using FSpecifierList = std::vector<FSpecifier>;

enum class EAccess : uint8
{
    Public,
    Protected,
    Private,
};

enum class EEventKind : uint8
{
    None,
    NativeEvent,
    ImplementableEvent,
};

struct FReflectedProperty
{
    std::string Name;
    FSpecifierList Specifiers;
    FSpecifierList Meta;
};

struct FReflectedFunction
{
    std::string Name;
    FSpecifierList Specifiers; // as written, then Static, Const and Access
    FSpecifierList Meta;
    EEventKind Event = EEventKind::None;
    int32 Line = 0;
    // Filled for events only: the declaration text the thunks repeat.
    std::string ReturnType;
    std::string Params;           // as declared, default arguments kept
    std::string ParamsNoDefaults; // UPARAM and default arguments removed
    std::string Args;             // the parameter names, for forwarding
    bool bConst = false;
};

struct FReflectedEnumerator
{
    std::string Name;
    FSpecifierList Meta;
};

enum class ETypeKind : uint8
{
    Class,
    Struct,
    Enum,
};

enum class EEnumForm : uint8
{
    EnumClass,
    Regular,
    Namespaced,
};

struct FReflectedType
{
    ETypeKind Kind = ETypeKind::Class;
    std::string Name; // the C++ name
    int32 Line = 0;   // of the marker
    FSpecifierList Specifiers;
    FSpecifierList Meta;

    // Classes and structures
    std::string Super; // the first base; empty for a structure without one, the class itself for a root class
    int32 GeneratedBodyLine = 0;
    bool bNoExport = false;
    std::vector<FReflectedProperty> Properties;
    std::vector<FReflectedFunction> Functions;

    // Enumerations
    EEnumForm EnumForm = EEnumForm::EnumClass;
    std::string EnumInnerName;  // `Type` of `namespace EName { enum Type ... }`
    std::string UnderlyingType; // empty when not fixed
    std::vector<FReflectedEnumerator> Enumerators;
};

struct FParsedHeader
{
    std::vector<FReflectedType> Types;
};

/** Reads the reflected declarations of a lexed header. On failure OutError names the offending line. */
bool ParseHeader(const FLexedHeader& Lexed, FParsedHeader& Out, FSourceError& OutError);
