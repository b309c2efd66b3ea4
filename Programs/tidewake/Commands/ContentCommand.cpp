/*
 * Loads, prints, copies and edits the JSON files below the content folder and turns the outcome
 * into an exit code. The arguments arrive either as a plain list in RunContentCommand or parsed by
 * the command class at the end, and both ways lead to the same four action functions. Show,
 * duplicate and set turn the given name into an object path, then into a file, before anything is
 * loaded, while check walks the folder itself. Failures go to the log, and check gets its result
 * by counting the error lines written there.
 */
#include "Commands/ContentCommand.h"

#include "Editor/AssetEditing.h"
#include "HostCommand.h"
#include "Misc/MessageDialog.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Serialization/JsonObjectSerializer.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

#include <filesystem>
#include <fstream>
#include <iterator>

DEFINE_LOG_CATEGORY_STATIC(LogContentCommand, Log, All);

namespace
{
namespace fs = std::filesystem;

/** Counts the error lines written while it lives. */
class FErrorCounter : public FOutputDevice
{
public:
    // The log keeps a pointer to this object, so the destructor has to take it out again;
    // otherwise later log lines would reach a dead device.
    FErrorCounter() { GLog->AddOutputDevice(this); }
    ~FErrorCounter() override { GLog->RemoveOutputDevice(this); }
    // The category is ignored: errors from loaders and from asset code count as much as this
    // command's own. Warnings do not count.
    void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
    {
        if (Verbosity == ELogVerbosity::Error || Verbosity == ELogVerbosity::Fatal)
        {
            ++NumErrors;
        }
    }
    int32 NumErrors = 0;
};

/** Prints the dialogs opened while it lives, as they were answered. */
class FDialogPrinter
{
public:
    // Remembers how many dialogs had been shown so far, and the destructor prints from that index
    // on. With 2 shown before and 5 at the end, it prints entries 2, 3 and 4. The stream must
    // outlive this object.
    explicit FDialogPrinter(std::ostream& InOut)
        : Out(InOut), NumShownBefore(FHeadlessMessageDialogs::GetShownDialogs().Num())
    {
    }
    ~FDialogPrinter()
    {
        const TArray<FShownMessageDialog>& Shown = FHeadlessMessageDialogs::GetShownDialogs();
        for (int32 Index = NumShownBefore; Index < Shown.Num(); ++Index)
        {
            Out << "Dialog \"" << *Shown[Index].Title.ToString() << "\": " << *Shown[Index].Message.ToString() << " -> "
                << LexToString(Shown[Index].Answer) << "\n";
        }
    }
    FDialogPrinter(const FDialogPrinter&) = delete;
    FDialogPrinter& operator=(const FDialogPrinter&) = delete;

private:
    std::ostream& Out;
    int32 NumShownBefore;
};

/** What an action loaded is let go when it ends, so that nothing of it outlives the command. */
struct FCollectGarbageOnExit
{
    FCollectGarbageOnExit() = default;
    // Locals are destroyed in reverse order, so an action declares this object first: the
    // collection then runs after its other locals are gone.
    ~FCollectGarbageOnExit() { CollectGarbage(); }
    FCollectGarbageOnExit(const FCollectGarbageOnExit&) = delete;
    FCollectGarbageOnExit& operator=(const FCollectGarbageOnExit&) = delete;
};

// For "/Game/A/B" the last slash is at index 7, so chopping 8 characters leaves "B". Without a
// slash Find gives -1, nothing is chopped and the whole text is returned.
FString ShortName(const FString& PackageName)
{
    const int32 Slash = PackageName.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
    return PackageName.RightChop(Slash + 1);
}

/** "/Game/A/B.B", "/Game/A/B" or a file below the content folder → "/Game/A/B.B". */
bool ToObjectPath(const FString& AssetName, FString& OutObjectPath)
{
    // This branch works on the text alone and does not look for the file. A name that already
    // holds a dot is kept as it is; "/Game/A/B" becomes "/Game/A/B.B".
    if (AssetName.StartsWith(TEXT("/Game/"), ESearchCase::CaseSensitive))
    {
        OutObjectPath = AssetName.Contains(TEXT(".")) ? AssetName : AssetName + TEXT(".") + ShortName(AssetName);
        return true;
    }
    std::error_code Error;
    // A relative file name counts from the working directory, and its "." and ".." parts are
    // folded away before it is compared with the content folder. The error_code form reports
    // failure without throwing.
    const fs::path Absolute = fs::absolute(fs::path(std::string(*AssetName)), Error);
    if (!Error && FJsonAssetFile::FileNameToObjectPath(FString(Absolute.lexically_normal().generic_string().c_str()),
                                                       OutObjectPath))
    {
        return true;
    }
    UE_LOG(LogContentCommand, Error, TEXT("%s: not an asset path (/Game/Folder/Asset) or a file below %s"), *AssetName,
           *FJsonAssetFile::GetContentRoot());
    return false;
}

/** The class a Blueprint defaults file stands for, or null when the file holds an ordinary asset. */
bool IsBlueprintDefaultsFile(const FString& FileName)
{
    // Decides by the "Class" string at the root of the JSON, in its short or its full spelling. A
    // file that cannot be opened reads as empty text. The object, key and string tests come before
    // the comparison, so a root of another shape just gives false.
    std::ifstream Stream(fs::path(std::string(*FileName)), std::ios::binary);
    const std::string Text((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
    FContentJson Root;
    FString Unused;
    // A file that does not parse is reported by the loader, which reads it next.
    return FJsonInput::Parse(Text, Root, Unused) && Root.is_object() && Root.contains("Class") &&
           Root["Class"].is_string() && (Root["Class"] == "Blueprint" || Root["Class"] == "/Script/Engine.Blueprint");
}

/** Why a /Game path names no file below the content folder. */
FString WhyNotAnAssetPath(const FString& ObjectPath)
{
    // Called once the path has failed to map to a file. The first reason that fits is given, so a
    // path with both ".." and ":" is reported for the "..".
    if (ObjectPath.Contains(TEXT("..")))
    {
        return TEXT("\"..\" is not allowed in an asset path: assets are named from /Game down");
    }
    if (ObjectPath.Contains(TEXT(":")))
    {
        return TEXT("\":\" is not allowed in an asset path");
    }
    return TEXT("names a folder, not an asset (/Game/Folder/Asset)");
}

// "/Game/A/B.B" is looked up as the class "/Game/A/B.B_C". Callers must handle null, which means
// that no such class was found.
UClass* FindBlueprintClass(const FString& ObjectPath)
{
    return FindClassByPath(ObjectPath + TEXT("_C"));
}

/** The asset, or for a Blueprint's defaults file the class default object of its stand-in class. */
UObject* LoadNamedAsset(const FString& AssetName, bool bAllowBlueprintDefaults)
{
    // Gives null on failure. The refusals made here are logged first, so callers just return 1
    // without a message of their own.
    FString ObjectPath;
    FString FileName;
    if (!ToObjectPath(AssetName, ObjectPath))
    {
        return nullptr;
    }
    if (!FJsonAssetFile::ObjectPathToFileName(ObjectPath, FileName))
    {
        UE_LOG(LogContentCommand, Error, TEXT("%s: %s"), *AssetName, *WhyNotAnAssetPath(ObjectPath));
        return nullptr;
    }
    // The file's kind has to be known before loading: a Blueprint's values sit on its class
    // default object, which is reached through the class and not through StaticLoadObject.
    if (IsBlueprintDefaultsFile(FileName))
    {
        UClass* Class = FindBlueprintClass(ObjectPath);
        // Two refusals share this branch, and Class picks the message. A missing class is reported
        // as such even when the caller would not accept Blueprint defaults anyway.
        if (!bAllowBlueprintDefaults || !Class)
        {
            UE_LOG(LogContentCommand, Error, TEXT("%s: %s"), *FJsonAssetFile::GetDisplayName(FileName),
                   Class ? TEXT("a Blueprint's defaults cannot be edited here")
                         : TEXT("no Blueprint stand-in class is registered for these defaults"));
            return nullptr;
        }
        return Class->GetDefaultObject();
    }
    return StaticLoadObject(nullptr, nullptr, *ObjectPath);
}
} // namespace

namespace UE::Host
{
int32 RunContentCheck(std::ostream& Out)
{
    FCollectGarbageOnExit CollectAtEnd;
    // Has to exist before the first check, as it sees only what is logged during its life. The
    // error below is logged within it too, but returns 1 directly.
    FErrorCounter Errors;
    const fs::path Root = fs::path(std::string(*FJsonAssetFile::GetContentRoot()));
    std::error_code Error;
    if (!fs::is_directory(Root, Error))
    {
        UE_LOG(LogContentCommand, Error, TEXT("%s: the content folder %s; nothing is checked"),
               *FJsonAssetFile::GetContentRoot(),
               fs::exists(Root.parent_path(), Error) ? TEXT("is a file, not a folder") : TEXT("does not exist"));
        return 1;
    }
    TArray<FString> Files;
    for (fs::recursive_directory_iterator It(Root, Error), End; !Error && It != End; It.increment(Error))
    {
        // The extension is compared with its case, so "Carp.json" is taken and "Carp.JSON" is
        // passed over.
        if (It->is_regular_file(Error) && It->path().extension() == ".json")
        {
            Files.Add(FString(It->path().generic_string().c_str()));
        }
    }
    // Directory iteration has no specified order, so the files are sorted to give the same
    // sequence of loads and messages for the same content.
    Files.Sort([](const FString& A, const FString& B) { return A.Compare(B, ESearchCase::CaseSensitive) < 0; });

    int32 NumChecked = 0;
    for (const FString& FileName : Files)
    {
        FString ObjectPath;
        // A file that maps to no object path is left out of the checked count as well.
        if (!FJsonAssetFile::FileNameToObjectPath(FileName, ObjectPath))
        {
            continue;
        }
        ++NumChecked;
        if (!IsBlueprintDefaultsFile(FileName))
        {
            // The returned object is not needed: loading is the check, and what it logs as an
            // error reaches the counter.
            StaticLoadObject(nullptr, nullptr, *ObjectPath);
            continue;
        }
        const UClass* Class = FindBlueprintClass(ObjectPath);
        if (!Class)
        {
            UE_LOG(LogContentCommand, Error, TEXT("%s: no Blueprint stand-in class %s_C is registered"),
                   *FJsonAssetFile::GetDisplayName(FileName), *ObjectPath);
        }
        else if (!Class->GetDefaultObject(false))
        {
            // Made now, its defaults are read and reported; made earlier in the check, they were already.
            FJsonAssetFile::ReadBlueprintDefaults(Class);
        }
    }
    // Errors are log lines, not files, so one file with three wrong values can add 3 here.
    Out << NumChecked << " content files checked, " << Errors.NumErrors << " errors\n";
    return Errors.NumErrors > 0 ? 1 : 0;
}

int32 RunContentShow(const FString& AssetName, std::ostream& Out)
{
    FCollectGarbageOnExit CollectAtEnd;
    const UObject* Asset = LoadNamedAsset(AssetName, true);
    if (!Asset)
    {
        return 1;
    }
    // The dump indents by 4 spaces, leaves non-ASCII characters unescaped, and puts a replacement
    // character where a string is not valid UTF-8, which would otherwise throw.
    Out << FJsonAssetFile::ExportAsset(Asset, EJsonWriteMode::AllProperties)
               .dump(4, ' ', false, FContentJson::error_handler_t::replace)
        << "\n";
    return 0;
}

int32 RunContentDuplicate(const FString& AssetName, const FString& NewAssetName, std::ostream& Out)
{
    FCollectGarbageOnExit CollectAtEnd;
    // Passing false refuses a Blueprint's defaults: only ordinary assets can be copied or edited.
    UObject* Source = LoadNamedAsset(AssetName, false);
    if (!Source)
    {
        return 1;
    }
    // Created after the load, so dialogs from loading are not printed. It lives until the function
    // returns, so on success the dialogs follow the path of the copy.
    FDialogPrinter Dialogs(Out);
    UObject* Copy = FAssetEditing::DuplicateAsset(Source, NewAssetName);
    if (!Copy)
    {
        return 1;
    }
    Out << *Copy->GetPathName() << "\n";
    return 0;
}

int32 RunContentSet(const FString& AssetName, const FString& PropertyPath, const FString& ValueText, std::ostream& Out)
{
    FCollectGarbageOnExit CollectAtEnd;
    UObject* Asset = LoadNamedAsset(AssetName, false);
    if (!Asset)
    {
        return 1;
    }
    {
        // This block ends the printer before the save, so the dialogs stand above the "set" line.
        // They are printed on a failed set too, as the early return also destroys the printer.
        FDialogPrinter Dialogs(Out);
        if (!FAssetEditing::SetPropertyValue(Asset, PropertyPath, ValueText))
        {
            return 1;
        }
    }
    // Reached only after the value was accepted, so a refused value is not followed by a save. The
    // "set" line in turn means that saving succeeded.
    if (!FAssetEditing::SaveAsset(Asset))
    {
        return 1;
    }
    Out << *Asset->GetPathName() << ": " << *PropertyPath << " set\n";
    return 0;
}

int32 RunContentCommand(const TArray<FString>& Arguments, std::ostream& Out)
{
    // An empty list gives an empty action, which matches nothing below and ends at the usage
    // message.
    const FString Action = Arguments.Num() > 0 ? Arguments[0] : FString();
    // The counts include the action itself, so "set" with its three operands needs 4. Too many
    // arguments are refused like too few.
    if (Action == TEXT("check") && Arguments.Num() == 1)
    {
        return RunContentCheck(Out);
    }
    if (Action == TEXT("show") && Arguments.Num() == 2)
    {
        return RunContentShow(Arguments[1], Out);
    }
    if (Action == TEXT("duplicate") && Arguments.Num() == 3)
    {
        return RunContentDuplicate(Arguments[1], Arguments[2], Out);
    }
    if (Action == TEXT("set") && Arguments.Num() == 4)
    {
        return RunContentSet(Arguments[1], Arguments[2], Arguments[3], Out);
    }
    UE_LOG(LogContentCommand, Error,
           TEXT("usage: content check | show <asset> | duplicate <asset> <new name> | set <asset> <property> <value>"));
    // 2 marks a wrong call, apart from the 1 of an action that ran and failed.
    return 2;
}
} // namespace UE::Host

namespace
{
/** `tidewake content <action> …`, one CLI subcommand per action. */
class FContentCommand final : public FHostCommand
{
public:
    const char* GetName() const override { return "content"; }
    const char* GetDescription() const override
    {
        return "Checks, shows and edits content files, running the assets' editor hooks";
    }

    void Configure(CLI::App& Command) override
    {
        // Exactly one subcommand must be given. That is why three of them can share the Asset
        // member, and why Run can treat "set" as the case left over.
        Command.require_subcommand(1);
        Check = Command.add_subcommand("check", "Loads every content file and reports errors (exit 1 on any)");
        Show = Command.add_subcommand("show", "Prints an asset's properties (or a Blueprint's defaults) as JSON");
        (Show->add_option("asset", Asset, "Object path, package or file of the asset")->required()->check)(
            UE::Host::NonEmpty());
        Duplicate = Command.add_subcommand("duplicate", "Duplicates an asset next to itself and writes the copy");
        (Duplicate->add_option("asset", Asset, "Object path, package or file of the asset")->required()->check)(
            UE::Host::NonEmpty());
        Duplicate->add_option("name", NewName, "Name of the copy")->required();
        Set = Command.add_subcommand("set", "Sets a property as the editor does and saves the asset");
        (Set->add_option("asset", Asset, "Object path, package or file of the asset")->required()->check)(
            UE::Host::NonEmpty());
        Set->add_option("property", Property, "Property path, e.g. QuestID or Slots[2].X")->required();
        Set->add_option("value", Value, "The value in the editor's text form")->required();
    }

    // Configure must have run first, since it fills the subcommand pointers, which are null until
    // then.
    int32 Run(const FHostOptions& Options, std::ostream& Out) override
    {
        if (Check->parsed())
        {
            return UE::Host::RunContentCheck(Out);
        }
        if (Show->parsed())
        {
            return UE::Host::RunContentShow(FString(Asset), Out);
        }
        if (Duplicate->parsed())
        {
            return UE::Host::RunContentDuplicate(FString(Asset), FString(NewName), Out);
        }
        return UE::Host::RunContentSet(FString(Asset), FString(Property), FString(Value), Out);
    }

private:
    CLI::App* Check = nullptr;
    CLI::App* Show = nullptr;
    CLI::App* Duplicate = nullptr;
    CLI::App* Set = nullptr;
    std::string Asset;
    std::string NewName;
    std::string Property;
    std::string Value;
};

THostCommandRegistration<FContentCommand> GContentCommandRegistration;
} // namespace
