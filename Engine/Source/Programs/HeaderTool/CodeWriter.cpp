#include "CodeWriter.h"

#include <cstdio>

namespace
{
/** A TEXT("...") literal of Value; UTF-8 passes through unchanged. */
std::string Text(std::string_view Value)
{
    std::string Result = "TEXT(\"";
    for (const char C : Value)
    {
        switch (C)
        {
        case '"':
            Result += "\\\"";
            break;
        case '\\':
            Result += "\\\\";
            break;
        case '\n':
            Result += "\\n";
            break;
        case '\r':
            Result += "\\r";
            break;
        case '\t':
            Result += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(C) < 0x20 || C == 0x7f)
            {
                char Octal[8];
                std::snprintf(Octal, sizeof(Octal), "\\%03o", static_cast<unsigned>(static_cast<unsigned char>(C)));
                Result += Octal;
            }
            else
            {
                Result += C;
            }
            break;
        }
    }
    return Result + "\")";
}

std::string PairList(const FSpecifierList& List)
{
    std::string Result = "{";
    for (std::size_t Index = 0; Index < List.size(); ++Index)
    {
        Result += Index > 0 ? ", {" : "{";
        Result += Text(List[Index].Key) + ", " + Text(List[Index].Value) + "}";
    }
    return Result + "}";
}

/** The registered name: classes and structures lose their one-letter prefix, enumerations keep theirs. */
std::string ShortName(const FReflectedType& Type)
{
    if (Type.Kind != ETypeKind::Enum && Type.Name.size() > 1 &&
        (Type.Name[0] == 'U' || Type.Name[0] == 'A' || Type.Name[0] == 'F'))
    {
        return Type.Name.substr(1);
    }
    return Type.Name;
}

std::string EnumCppType(const FReflectedType& Type)
{
    return Type.EnumForm == EEnumForm::Namespaced ? Type.Name + "::" + Type.EnumInnerName : Type.Name;
}

/** The forward declaration that lets StaticEnum be declared before the enumeration; empty when C++ has none. */
std::string EnumForwardDeclaration(const FReflectedType& Type)
{
    const std::string Fixed = Type.UnderlyingType.empty() ? "" : " : " + Type.UnderlyingType;
    switch (Type.EnumForm)
    {
    case EEnumForm::EnumClass:
        return "enum class " + Type.Name + Fixed + ";";
    case EEnumForm::Regular:
        return Fixed.empty() ? "" : "enum " + Type.Name + Fixed + ";";
    case EEnumForm::Namespaced:
        return Fixed.empty() ? "" : "namespace " + Type.Name + " { enum " + Type.EnumInnerName + Fixed + "; }";
    }
    return "";
}

std::string ClassBodyMacro(const FHeaderUnit& Header, const FReflectedType& Type)
{
    std::string Result = "#define " + Header.FileId + "_" + std::to_string(Type.GeneratedBodyLine) +
                         "_GENERATED_BODY \\\n    DECLARE_GENERATED_CLASS_BODY(" + Type.Name + ", " + Type.Super +
                         ") \\\n";
    for (const FReflectedFunction& Function : Type.Functions)
    {
        if (Function.Event == EEventKind::ImplementableEvent)
        {
            Result += "    public: virtual " + Function.ReturnType + " " + Function.Name + "_Implementation(" +
                      Function.Params + ")" + (Function.bConst ? " const" : "") + "; \\\n";
        }
    }
    return Result + "private:\n";
}

std::string StructBodyMacro(const FHeaderUnit& Header, const FReflectedType& Type)
{
    return "#define " + Header.FileId + "_" + std::to_string(Type.GeneratedBodyLine) +
           "_GENERATED_BODY \\\n    DECLARE_GENERATED_STRUCT_BODY(" + Type.Name + ")\n";
}

std::string PropertyLines(const FReflectedType& Type)
{
    std::string Result;
    for (const FReflectedProperty& Property : Type.Properties)
    {
        Result += "            .Property<&" + Type.Name + "::" + Property.Name + ">(" + Text(Property.Name) + ", " +
                  PairList(Property.Specifiers) + ", " + PairList(Property.Meta) + ")\n";
    }
    return Result;
}

std::string StructRegistration(std::string_view Package, const FReflectedType& Type)
{
    const std::string Statics = "Z_Construct_UScriptStruct_" + Type.Name + "_Statics";
    const std::string Accessor =
        Type.bNoExport ? "TBaseStructure<" + Type.Name + ">::Get" : Type.Name + "::StaticStruct";
    std::string Result = "struct " + Statics + "\n{\n    static UScriptStruct* Construct()\n    {\n";
    Result += "        return UE::CodeGen::TStructBuilder<" + Type.Name + ">(" + Text(Package) + ", " +
              Text(ShortName(Type)) + ")\n";
    if (!Type.Super.empty())
    {
        Result += "            .Super<" + Type.Super + ">()\n";
    }
    Result += "            .Specifiers(" + PairList(Type.Specifiers) + ")\n";
    Result += "            .Meta(" + PairList(Type.Meta) + ")\n";
    Result += PropertyLines(Type);
    Result += "            .Build();\n    }\n};\n";
    Result += "UScriptStruct* " + Accessor + "()\n{\n";
    Result += "    static UScriptStruct* Struct = " + Statics + "::Construct();\n    return Struct;\n}\n";
    Result += "static UE::CodeGen::FRegisterCompiledIn Z_CompiledIn_" + Type.Name + "(&" + Accessor + ");\n";
    return Result;
}

std::string EnumRegistration(std::string_view Package, const FReflectedType& Type)
{
    const std::string Statics = "Z_Construct_UEnum_" + Type.Name + "_Statics";
    const std::string CppType = EnumCppType(Type);
    const char* Form =
        Type.EnumForm == EEnumForm::EnumClass
            ? "UEnum::ECppForm::EnumClass"
            : (Type.EnumForm == EEnumForm::Regular ? "UEnum::ECppForm::Regular" : "UEnum::ECppForm::Namespaced");
    const std::string ValuePrefix = Type.EnumForm == EEnumForm::Regular ? "" : Type.Name + "::";
    std::string Result = "struct " + Statics + "\n{\n    static UEnum* Construct()\n    {\n";
    Result += "        return UE::CodeGen::TEnumBuilder<" + CppType + ">(" + Text(Package) + ", " + Text(Type.Name) +
              ", " + Form + ")\n";
    Result += "            .Specifiers(" + PairList(Type.Specifiers) + ")\n";
    Result += "            .Meta(" + PairList(Type.Meta) + ")\n";
    for (const FReflectedEnumerator& Enumerator : Type.Enumerators)
    {
        Result += "            .Value(" + Text(Enumerator.Name) + ", " + ValuePrefix + Enumerator.Name + ", " +
                  PairList(Enumerator.Meta) + ")\n";
    }
    Result += "            .Build();\n    }\n};\n";
    Result += "template <> UEnum* StaticEnum<" + CppType + ">()\n{\n";
    Result += "    static UEnum* Enum = " + Statics + "::Construct();\n    return Enum;\n}\n";
    Result += "static UE::CodeGen::FRegisterCompiledIn Z_CompiledIn_" + Type.Name + "(&StaticEnum<" + CppType + ">);\n";
    return Result;
}

std::string EventThunks(const FReflectedType& Type, const FReflectedFunction& Function)
{
    const bool bVoid = Function.ReturnType == "void";
    const std::string Const = Function.bConst ? " const" : "";
    std::string Result = Function.ReturnType + " " + Type.Name + "::" + Function.Name + "(" +
                         Function.ParamsNoDefaults + ")" + Const + "\n{\n";
    Result += "    UE::CodeGen::NotifyEventRaised(this, " + Text(Function.Name) + ");\n";
    Result +=
        std::string(bVoid ? "    " : "    return ") + Function.Name + "_Implementation(" + Function.Args + ");\n}\n";
    if (Function.Event == EEventKind::ImplementableEvent)
    {
        Result += "\n" + Function.ReturnType + " " + Type.Name + "::" + Function.Name + "_Implementation(" +
                  Function.ParamsNoDefaults + ")" + Const + "\n{\n";
        if (!bVoid)
        {
            // `T*{}` does not parse, so pointers return nullptr.
            Result += Function.ReturnType.back() == '*' ? "    return nullptr;\n"
                                                        : "    return " + Function.ReturnType + "{};\n";
        }
        Result += "}\n";
    }
    return Result;
}

/** Lets properties elsewhere point to this class where its header is not included. */
std::string ObjectCasts(const FReflectedType& Type)
{
    const std::string Casts = "UE::CodeGen::TObjectCasts<" + Type.Name + ">";
    std::string Result =
        "template <> UClass* " + Casts + "::StaticClass()\n{\n    return " + Type.Name + "::StaticClass();\n}\n";
    Result += "template <> UObject* " + Casts + "::ToObject(" + Type.Name + "* Object)\n{\n    return Object;\n}\n";
    Result += "template <> " + Type.Name + "* " + Casts + "::FromObject(UObject* Object)\n{\n    return static_cast<" +
              Type.Name + "*>(Object);\n}\n";
    return Result;
}

std::string ClassRegistration(std::string_view Package, const FReflectedType& Type)
{
    const std::string Statics = "Z_Construct_UClass_" + Type.Name + "_Statics";
    std::string Result = "struct " + Statics + "\n{\n    static UClass* Construct()\n    {\n";
    Result += "        return UE::CodeGen::TClassBuilder<" + Type.Name + ">(" + Text(Package) + ", " +
              Text(ShortName(Type)) + ")\n";
    Result += "            .Specifiers(" + PairList(Type.Specifiers) + ")\n";
    Result += "            .Meta(" + PairList(Type.Meta) + ")\n";
    Result += PropertyLines(Type);
    for (const FReflectedFunction& Function : Type.Functions)
    {
        Result += "            .Function(" + Text(Function.Name) + ", " + PairList(Function.Specifiers) + ", " +
                  PairList(Function.Meta) + ")\n";
    }
    Result += "            .Build();\n    }\n};\n";
    Result += "UClass* " + Type.Name + "::StaticClass()\n{\n";
    Result += "    static UClass* Class = " + Statics + "::Construct();\n    return Class;\n}\n";
    Result +=
        "static UE::CodeGen::FRegisterCompiledIn Z_CompiledIn_" + Type.Name + "(&" + Type.Name + "::StaticClass);\n";
    for (const FReflectedFunction& Function : Type.Functions)
    {
        if (Function.Event != EEventKind::None)
        {
            Result += "\n" + EventThunks(Type, Function);
        }
    }
    return Result;
}
} // namespace

std::string MakeFileId(std::string_view RelativePath)
{
    std::string Result = "FID_";
    for (const char C : RelativePath)
    {
        const bool bAlphaNumeric = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9');
        Result += bAlphaNumeric ? C : '_';
    }
    return Result;
}

std::string WriteGeneratedHeader(const FHeaderUnit& Header)
{
    std::string Result = "// Generated by the header tool from " + Header.FileName + ". Do not edit.\n#pragma once\n";
    if (Header.Parsed.Types.empty())
    {
        return Result;
    }
    Result += "#include \"UObject/ObjectMacros.h\"\n\n";
    Result += "#undef CURRENT_FILE_ID\n#define CURRENT_FILE_ID " + Header.FileId + "\n";

    std::string Enums;
    for (const FReflectedType& Type : Header.Parsed.Types)
    {
        if (Type.Kind != ETypeKind::Enum)
        {
            continue;
        }
        // Without a forward declaration the enumeration cannot be named before its definition; other files then
        // reach the definition in the .gen.cpp through the primary template.
        const std::string Forward = EnumForwardDeclaration(Type);
        if (!Forward.empty())
        {
            Enums += Forward + "\ntemplate <> UEnum* StaticEnum<" + EnumCppType(Type) + ">();\n";
        }
    }
    if (!Enums.empty())
    {
        Result += "\n" + Enums;
    }
    for (const FReflectedType& Type : Header.Parsed.Types)
    {
        if (Type.Kind == ETypeKind::Class)
        {
            Result += "\n" + ClassBodyMacro(Header, Type);
        }
        else if (Type.Kind == ETypeKind::Struct && !Type.bNoExport)
        {
            Result += "\n" + StructBodyMacro(Header, Type);
        }
    }
    return Result;
}

std::string WriteGeneratedSource(std::string_view Package, const FHeaderUnit& Header)
{
    std::string Result =
        "// Generated by the header tool from " + Header.FileName + " for " + std::string(Package) + ". Do not edit.\n";
    if (Header.Parsed.Types.empty())
    {
        return Result;
    }
    Result += "#include \"UObject/GeneratedCppIncludes.h\"\n";
    Result += "#include \"" + Header.RelativePath + "\"\n";
    // Ahead of every registration, since a property of this header may point to one of its own classes.
    for (const FReflectedType& Type : Header.Parsed.Types)
    {
        if (Type.Kind == ETypeKind::Class)
        {
            Result += "\n" + ObjectCasts(Type);
        }
    }
    for (const FReflectedType& Type : Header.Parsed.Types)
    {
        Result += "\n";
        switch (Type.Kind)
        {
        case ETypeKind::Class:
            Result += ClassRegistration(Package, Type);
            break;
        case ETypeKind::Struct:
            Result += StructRegistration(Package, Type);
            break;
        case ETypeKind::Enum:
            Result += EnumRegistration(Package, Type);
            break;
        }
    }
    return Result;
}
