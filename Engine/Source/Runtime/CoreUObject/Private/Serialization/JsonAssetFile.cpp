// The content loader behind StaticLoadObject, the saving of assets, and Blueprint stand-in defaults from content.
#include "Serialization/JsonObjectSerializer.h"

#include "HAL/FileManager.h"
#include "Misc/Paths.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <unordered_map>

namespace
{
namespace fs = std::filesystem;

// The closing slash is part of the prefix, so "/GameOther/X" does not pass for content, and its
// length is what gets chopped off to reach the part below the content root.
const TCHAR* const GameRoot = TEXT("/Game/");
const TCHAR* const BlueprintClassName = TEXT("Blueprint");

// Content files may name the Blueprint class in short or by full path, while ExportAsset writes
// the short form. Such a file holds class defaults, so LoadAsset refuses it and
// ReadBlueprintDefaultsInto insists on it.
bool IsBlueprintFileClass(const FString& ClassPath)
{
    return ClassPath == BlueprintClassName || ClassPath == TEXT("/Script/Engine.Blueprint");
}

fs::path ToPath(const FString& String)
{
    return fs::path(std::string(*String));
}

// generic_string gives '/' separators on every platform, which object paths and display names rely
// on.
FString FromPath(const fs::path& Path)
{
    return FString(Path.generic_string().c_str());
}

// Works on the text of the path: "." and ".." are folded away without following symbolic links, so
// the file need not exist. When no absolute form can be had, the path is normalised as given.
fs::path NormalisedAbsolute(const fs::path& Path)
{
    std::error_code Error;
    const fs::path Absolute = fs::absolute(Path, Error);
    return (Error ? Path : Absolute).lexically_normal();
}

/** The content root without a trailing separator, so that paths below it compare element by element. */
fs::path ContentRootPath()
{
    const fs::path Root = NormalisedAbsolute(ToPath(FJsonAssetFile::GetContentRoot()));
    // A root of "/Work/Content/" has an empty last element, so has_filename is false and
    // parent_path gives "/Work/Content".
    return Root.has_filename() ? Root : Root.parent_path();
}

/** The part of FileName below the content root, or empty when it is not below it. */
fs::path RelativeToContent(const FString& FileName)
{
    const fs::path Root = ContentRootPath();
    const fs::path File = NormalisedAbsolute(ToPath(FileName));
    const fs::path Relative = File.lexically_relative(Root);
    // With the root "/Work/Content", "/Work/Content/Props/Crate.json" gives "Props/Crate.json",
    // while "/Work/Other/A.json" gives "../Other/A.json" and is rejected. The first path element
    // is compared as a whole, so a file whose name merely begins with two dots still counts as
    // inside.
    if (Relative.empty() || *Relative.begin() == "..")
    {
        return fs::path();
    }
    return Relative;
}

bool ReadTextFile(const FString& FileName, std::string& OutText)
{
    // Binary mode keeps the bytes as they are on disk, with no line-end translation.
    std::ifstream Stream(ToPath(FileName), std::ios::binary);
    if (!Stream)
    {
        return false;
    }
    OutText.assign(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
    return !Stream.bad();
}

/** Writes next to the target, then renames over it, so a failed write never leaves half a file. */
bool WriteTextFile(const FString& FileName, const std::string& Text)
{
    IFileManager::NoteChange();
    const fs::path Target = ToPath(FileName);
    std::error_code Error;
    // A failure here is not checked on its own: without the folder the temporary file cannot be
    // opened, and that returns false below.
    fs::create_directories(Target.parent_path(), Error);
    const fs::path Temporary = fs::path(Target.string() + ".tmp");
    {
        // The inner block closes the stream before the rename; Windows would refuse to rename a
        // file that is still open.
        std::ofstream Stream(Temporary, std::ios::binary | std::ios::trunc);
        if (!Stream)
        {
            return false;
        }
        Stream << Text;
        Stream.flush();
        // Stream output is buffered, so a full disk may show up only at the flush. The state is
        // therefore tested after it, and the partial temporary file is removed while the target
        // keeps its old content.
        if (!Stream)
        {
            fs::remove(Temporary, Error);
            return false;
        }
    }
    fs::rename(Temporary, Target, Error);
    if (Error)
    {
        fs::remove(Temporary, Error);
        return false;
    }
    return true;
}

// "/Game/Props/Crate" has its last slash at index 11, so chopping 12 characters leaves "Crate".
// Without a slash Find gives -1, nothing is chopped and the whole name comes back.
FString ShortPackageName(const FString& PackageName)
{
    const int32 Slash = PackageName.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
    return PackageName.RightChop(Slash + 1);
}

// "/Game/Props/Crate.Crate" gives the package "/Game/Props/Crate" and the asset "Crate". A bare
// package path gives the same pair, because a missing asset name is taken from the last part of
// the package name.
void SplitObjectPath(const FString& ObjectPath, FString& OutPackageName, FString& OutAssetName)
{
    // Set before the split, so that a path without a dot leaves the whole path as the package
    // name.
    OutPackageName = ObjectPath;
    OutAssetName.Reset();
    ObjectPath.Split(TEXT("."), &OutPackageName, &OutAssetName);
    if (OutAssetName.IsEmpty())
    {
        OutAssetName = ShortPackageName(OutPackageName);
    }
}

/** Parses a content file; null (after an error line) when it cannot be read as a JSON object. */
bool ParseAssetFile(const FString& FileName, FContentJson& OutRoot, bool bReportErrors)
{
    const FString DisplayName = FJsonAssetFile::GetDisplayName(FileName);
    std::string Text;
    if (!ReadTextFile(FileName, Text))
    {
        if (bReportErrors)
        {
            UE_LOG(LogContent, Error, TEXT("%s: no such file; nothing is loaded"), *DisplayName);
        }
        return false;
    }
    FString Error;
    if (!FJsonInput::Parse(Text, OutRoot, Error))
    {
        if (bReportErrors)
        {
            UE_LOG(LogContent, Error, TEXT("%s: %s; nothing is loaded"), *DisplayName, *Error);
        }
        return false;
    }
    // The order of the tests matters: the key is looked up only in an object, and operator[] is
    // used only once the key is known, since on a missing key it would insert a null. Callers rely
    // on this check when they read Root["Class"] as a string without testing it again.
    if (!OutRoot.is_object() || !OutRoot.contains("Class") || !OutRoot["Class"].is_string())
    {
        if (bReportErrors)
        {
            UE_LOG(LogContent, Error, TEXT("%s: expected an object with a \"Class\" string; nothing is loaded"),
                   *DisplayName);
        }
        return false;
    }
    return true;
}

// Reports keys outside KnownKeys through the serializer, so they add to its error count, but
// reading goes on. Letter case counts: "properties" is reported as unknown and is not read as
// "Properties".
void ReportUnknownRootKeys(const FContentJson& Root, const TArray<FString>& KnownKeys,
                           FJsonObjectSerializer& Serializer)
{
    for (const auto& Item : Root.items())
    {
        const FString Key(Item.key().c_str());
        if (!KnownKeys.ContainsByPredicate([&Key](const FString& Known)
                                           { return Known.Equals(Key, ESearchCase::CaseSensitive); }))
        {
            FJsonObjectSerializer::FScopedPath Scope(Serializer, Key);
            Serializer.ReportError(TEXT("unknown key; ignored"));
        }
    }
}

/** Loads started inside another load finish first; PostLoad runs once the outermost load is done, so objects
 *  that refer to each other are all read before any of them is told. */
struct FLoadBatch
{
    // Loads in progress. LoadAsset raises it before making the object and FinishLoad lowers it, so
    // the two must stay paired.
    int32 Depth = 0;
    TArray<UObject*> PendingPostLoad;
};

FLoadBatch& LoadBatch()
{
    static FLoadBatch Batch;
    return Batch;
}

// Must run once for every increment of Depth, even when no object was made, hence the null test.
// If asset A loads B while being read, B's call lowers Depth from 2 to 1 and only queues B; A's
// call reaches 0 and notifies B, then A.
void FinishLoad(UObject* Loaded)
{
    FLoadBatch& Batch = LoadBatch();
    if (Loaded)
    {
        Batch.PendingPostLoad.Add(Loaded);
    }
    if (--Batch.Depth > 0)
    {
        return;
    }
    // The list is moved out before the calls because PostLoad may itself load assets. Depth is 0
    // by then, so such a load forms a batch of its own and must not add to the array being walked.
    TArray<UObject*> ToNotify = MoveTemp(Batch.PendingPostLoad);
    Batch.PendingPostLoad.Reset();
    for (UObject* Object : ToNotify)
    {
        Object->PostLoad();
    }
}

// Blueprint stand-ins ---------------------------------------------------------------------------

bool IsBlueprintStandIn(const UClass* Class)
{
    return Class && Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint);
}

bool HasBlueprintInChain(const UClass* Class)
{
    for (const UClass* Current = Class; Current; Current = Current->GetSuperClass())
    {
        if (IsBlueprintStandIn(Current))
        {
            return true;
        }
    }
    return false;
}

struct FBlueprintDefaultsState
{
    /** Classes whose default object is being made right now: asking for it again would make a second one. */
    TArray<const UClass*> Constructing;
    // Number of errors met when the class's default object was made, kept so that
    // ReadBlueprintDefaults can return it without reading the file a second time.
    TMap<const UClass*, int32> ErrorsWhenMade;
};

FBlueprintDefaultsState& BlueprintDefaults()
{
    static FBlueprintDefaultsState State;
    return State;
}

// Reads the class's content file over Defaults and returns the number of errors. A class without a
// content path or file is normal and gives 0; a file that cannot be parsed gives 1, its message
// having been logged already. The file is found by package name, so a class in
// "/Game/Props/BP_Crate" reads Props/BP_Crate.json below the content root.
int32 ReadBlueprintDefaultsInto(const UClass* Class, UObject* Defaults)
{
    FString FileName;
    if (!FJsonAssetFile::ObjectPathToFileName(Class->GetPackageName(), FileName) || !fs::exists(ToPath(FileName)))
    {
        return 0;
    }
    const FString DisplayName = FJsonAssetFile::GetDisplayName(FileName);
    FContentJson Root;
    if (!ParseAssetFile(FileName, Root, true))
    {
        return 1;
    }
    FJsonObjectSerializer Serializer(DisplayName);
    const FString ClassPath(Root["Class"].get<std::string>().c_str());
    if (!IsBlueprintFileClass(ClassPath))
    {
        FJsonObjectSerializer::FScopedPath Scope(Serializer, TEXT("Class"));
        Serializer.ReportError(FString::Printf(TEXT("expected \"Blueprint\" for the defaults of %s, found %s; no "
                                                    "defaults are read"),
                                               *Class->GetPathName(), *ClassPath));
        return Serializer.GetNumErrors();
    }
    ReportUnknownRootKeys(Root, {TEXT("Class"), TEXT("ParentClass"), TEXT("Defaults")}, Serializer);
    if (Root.contains("ParentClass"))
    {
        const UClass* Parent = Class->GetSuperClass();
        const FContentJson& ParentJson = Root["ParentClass"];
        // A wrong parent is reported and counted but does not stop the defaults from being read:
        // the class in memory decides the parent, not the file. The null test comes before the
        // path comparison that dereferences Parent.
        if (!ParentJson.is_string() || !Parent ||
            FString(ParentJson.get<std::string>().c_str()) != Parent->GetPathName())
        {
            FJsonObjectSerializer::FScopedPath Scope(Serializer, TEXT("ParentClass"));
            Serializer.ReportError(FString::Printf(TEXT("the stand-in class derives from %s; ignored"),
                                                   Parent ? *Parent->GetPathName() : TEXT("nothing")));
        }
    }
    if (Root.contains("Defaults"))
    {
        TArray<const FProperty*> PropertiesSet;
        Serializer.ReadProperties(Class, Defaults, Root["Defaults"], &PropertiesSet);
        UClass* MutableClass = const_cast<UClass*>(Class);
        for (const FProperty* Property : PropertiesSet)
        {
            // Records which properties the content set. CopyArchetypeProperties later copies just
            // the recorded ones, so values that native constructors gave to other properties are
            // left alone.
            MutableClass->AddArchetypeProperty(Property);
        }
    }
    return Serializer.GetNumErrors();
}

// Copies the properties recorded on From between two objects that must both have From's layout,
// that is, be of From or a class derived from it. With AlsoRecordIn the properties are recorded
// there too, so a grandchild class receives them from its direct parent without a walk up the
// chain.
void CopyArchetypeProperties(const UClass* From, const UObject* Source, UObject* Dest, UClass* AlsoRecordIn)
{
    for (const FProperty* Property : From->GetArchetypeProperties())
    {
        Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Dest),
                                    Property->ContainerPtrToValuePtr<void>(Source));
        if (AlsoRecordIn)
        {
            AlsoRecordIn->AddArchetypeProperty(Property);
        }
    }
}

/** Runs after every object's construction, before PostInitProperties. */
void OnObjectConstructed(UObject* Object)
{
    UClass* Class = Object->GetClass();
    if (!HasBlueprintInChain(Class))
    {
        return;
    }
    FBlueprintDefaultsState& State = BlueprintDefaults();
    if (Object->HasAnyFlags(RF_ClassDefaultObject))
    {
        // A parent stand-in's defaults come first, even when its default object did not exist yet.
        UClass* Super = Class->GetSuperClass();
        // GetDefaultObject makes the parent's default object when needed, which comes back into
        // this function for the parent and so fills in its defaults first. The Constructing test
        // stops that recursion when the parent is already being read.
        if (Super && HasBlueprintInChain(Super) && !State.Constructing.Contains(Super))
        {
            CopyArchetypeProperties(Super, Super->GetDefaultObject(), Object, Class);
        }
        if (IsBlueprintStandIn(Class))
        {
            // Reading the defaults can construct other objects, including instances of this class.
            // While the class is listed here, they do not ask for its unfinished default object.
            State.Constructing.Add(Class);
            State.ErrorsWhenMade.Add(Class, ReadBlueprintDefaultsInto(Class, Object));
            State.Constructing.Remove(Class);
        }
        return;
    }
    // The first instance of a stand-in makes the default object, so that it starts from the content defaults too.
    if (!Object->HasAnyFlags(RF_DefaultSubObject) && !Class->GetDefaultObject(false) &&
        !State.Constructing.Contains(Class))
    {
        if (const UObject* Defaults = Class->GetDefaultObject())
        {
            // Null, because the properties were recorded on Class when its default object was
            // made.
            CopyArchetypeProperties(Class, Defaults, Object, nullptr);
        }
    }
}

struct FAssetClassCacheEntry
{
    fs::file_time_type WriteTime;
    uintmax_t Size = 0;
    FString ClassPath;
    bool bReadable = false;
    // Tells a newly inserted entry from one holding a result. A failed parse is a result too, so
    // an unreadable file is not parsed again until its time or size changes.
    bool bFilled = false;
};

std::unordered_map<std::string, FAssetClassCacheEntry>& AssetClassCache()
{
    static std::unordered_map<std::string, FAssetClassCacheEntry> Cache;
    return Cache;
}

/** The class a file names, read again only when the file changed. */
bool ReadAssetClassPath(const fs::path& File, FString& OutClassPath)
{
    std::error_code Error;
    const fs::file_time_type WriteTime = fs::last_write_time(File, Error);
    const uintmax_t Size = fs::file_size(File, Error);
    if (Error)
    {
        return false;
    }
    FAssetClassCacheEntry& Entry = AssetClassCache()[File.string()];
    if (!Entry.bFilled || Entry.WriteTime != WriteTime || Entry.Size != Size)
    {
        FContentJson Root;
        Entry.bFilled = true;
        Entry.WriteTime = WriteTime;
        Entry.Size = Size;
        // Errors are not logged here: a scan may pass over JSON files that are not assets, and
        // LoadAsset reports the problem if one is really asked for.
        Entry.bReadable = ParseAssetFile(FromPath(File), Root, false);
        Entry.ClassPath = Entry.bReadable ? FString(Root["Class"].get<std::string>().c_str()) : FString();
    }
    OutClassPath = Entry.ClassPath;
    return Entry.bReadable;
}

// The static object below hooks this file into the object system during static initialisation. The
// load batch, the defaults state and the class cache are function-local statics, so they are built
// on first use and do not depend on initialisation order.
struct FJsonAssetLoaderRegistration
{
    FJsonAssetLoaderRegistration()
    {
        SetAssetLoadFunction(&FJsonAssetFile::LoadAsset);
        FCoreUObjectDelegates::OnObjectConstructed().Add(&OnObjectConstructed);
    }
} GJsonAssetLoaderRegistration;
} // namespace

// Asks FPaths on each call, so a project folder changed at run time takes effect at once. An empty
// folder stays empty instead of becoming "/", which would point at the file system's root.
FString FJsonAssetFile::GetContentRoot()
{
    FString Root = FPaths::ProjectContentDir();
    if (!Root.IsEmpty() && !Root.EndsWith(TEXT("/")))
    {
        Root += TEXT("/");
    }
    return Root;
}

// "/Game/Props/Crate.Crate" becomes Props/Crate.json below the content root. Only the package part
// picks the file; whether the asset name fits is for LoadAsset to check. Paths with ':' name
// subobjects, which have no file of their own. OutFileName is left untouched on failure.
bool FJsonAssetFile::ObjectPathToFileName(const FString& ObjectPath, FString& OutFileName)
{
    if (ObjectPath.Contains(TEXT(":")) || !ObjectPath.StartsWith(GameRoot, ESearchCase::CaseSensitive))
    {
        return false;
    }
    FString PackageName;
    FString AssetName;
    SplitObjectPath(ObjectPath, PackageName, AssetName);
    const FString Relative = PackageName.RightChop(FCString::Strlen(GameRoot));
    if (Relative.IsEmpty() || Relative.EndsWith(TEXT("/")) || Relative.Contains(TEXT("..")))
    {
        return false;
    }
    OutFileName = GetContentRoot() + Relative + TEXT(".json");
    return true;
}

// The reverse mapping: Props/Crate.json below the content root becomes "/Game/Props/Crate.Crate".
// The extension must be exactly ".json", in lower case.
bool FJsonAssetFile::FileNameToObjectPath(const FString& FileName, FString& OutObjectPath)
{
    const fs::path Relative = RelativeToContent(FileName);
    if (Relative.empty() || Relative.extension() != ".json")
    {
        return false;
    }
    fs::path WithoutExtension = Relative;
    WithoutExtension.replace_extension();
    const FString PackageName = FString(GameRoot) + FromPath(WithoutExtension);
    OutObjectPath = PackageName + TEXT(".") + FromPath(WithoutExtension.filename());
    return true;
}

// Starts at the content folder's own name, as in "Content/Props/Crate.json", so messages read the
// same wherever the project lies. A file outside the content root keeps its name as given.
FString FJsonAssetFile::GetDisplayName(const FString& FileName)
{
    const fs::path Relative = RelativeToContent(FileName);
    if (Relative.empty())
    {
        return FileName;
    }
    return FromPath(ContentRootPath().filename() / Relative);
}

// Returns the object at ObjectPath, reading its file if it is not in memory, or null after an
// error line. The checks come before the package is created, so a rejected file leaves no empty
// package behind. Errors inside the properties are reported but do not fail the load: the asset is
// returned with whatever could be read.
UObject* FJsonAssetFile::LoadAsset(const FString& ObjectPath)
{
    FString FileName;
    if (!ObjectPathToFileName(ObjectPath, FileName))
    {
        UE_LOG(LogContent, Error, TEXT("%s: not in memory, and not a content path (/Game/Folder/Asset.Asset)"),
               *ObjectPath);
        return nullptr;
    }
    FString PackageName;
    FString AssetName;
    SplitObjectPath(ObjectPath, PackageName, AssetName);
    const FString DisplayName = GetDisplayName(FileName);
    if (AssetName != ShortPackageName(PackageName))
    {
        UE_LOG(LogContent, Error, TEXT("%s: holds the asset %s, not %s; nothing is loaded"), *DisplayName,
               *ShortPackageName(PackageName), *AssetName);
        return nullptr;
    }
    // Also ends cycles: when A refers to B and B back to A, loading A again finds the object still
    // being read and returns it, possibly before its properties are complete.
    if (UObject* Existing = StaticFindObjectByPath(PackageName + TEXT(".") + AssetName))
    {
        return Existing;
    }

    FContentJson Root;
    if (!ParseAssetFile(FileName, Root, true))
    {
        return nullptr;
    }
    const FString ClassPath(Root["Class"].get<std::string>().c_str());
    if (IsBlueprintFileClass(ClassPath))
    {
        UE_LOG(LogContent, Error, TEXT("%s: holds the defaults of the Blueprint class %s.%s_C, not an object to load"),
               *DisplayName, *PackageName, *AssetName);
        return nullptr;
    }
    UClass* Class = FindClassByPath(ClassPath);
    if (!Class)
    {
        UE_LOG(LogContent, Error, TEXT("%s: Class: unknown class %s; nothing is loaded"), *DisplayName, *ClassPath);
        return nullptr;
    }
    // Abstract classes and classes without a constructor function cannot be instantiated, and a
    // package is a container for assets, not an asset.
    if (Class->HasAnyClassFlags(CLASS_Abstract) || !Class->ClassConstructor ||
        Class->IsChildOf(UPackage::StaticClass()))
    {
        UE_LOG(LogContent, Error, TEXT("%s: Class: %s cannot be made as an asset; nothing is loaded"), *DisplayName,
               *ClassPath);
        return nullptr;
    }

    FJsonObjectSerializer Serializer(DisplayName);
    const FJsonClassFormat* Format = FJsonObjectSerializer::FindClassFormat(Class);
    TArray<FString> KnownKeys = {TEXT("Class"), TEXT("Properties")};
    // A class with its own format may keep data beside "Properties"; its keys are added so that
    // they are not reported as unknown.
    if (Format)
    {
        KnownKeys.Append(Format->RootKeys);
    }
    ReportUnknownRootKeys(Root, KnownKeys, Serializer);

    UPackage* Package = CreatePackage(*PackageName);
    Package->FileName = FileName;
    ++LoadBatch().Depth;
    // Made before its properties are read, so references back to it (cycles) find it.
    UObject* Asset = NewObject<UObject>(Package, Class, FName(*AssetName), RF_Public | RF_Standalone | RF_WasLoaded);
    if (Asset)
    {
        if (Root.contains("Properties"))
        {
            Serializer.ReadProperties(Class, Asset, Root["Properties"]);
        }
        // Runs after the properties, so the format's reader can rely on the values already set.
        if (Format && Format->Read)
        {
            Format->Read(Asset, Root, Serializer);
        }
    }
    FinishLoad(Asset);
    return Asset;
}

// Builds the JSON that LoadAsset, or ReadBlueprintDefaultsInto for a class default object, reads
// back. A null asset gives an empty object. In ChangedFromDefaults mode the values are compared
// with a default object; in other modes null is passed in its place.
FContentJson FJsonAssetFile::ExportAsset(const UObject* Asset, EJsonWriteMode Mode)
{
    FContentJson Root = FContentJson::object();
    if (!Asset)
    {
        return Root;
    }
    const UClass* Class = Asset->GetClass();
    const UObject* Defaults = Mode == EJsonWriteMode::ChangedFromDefaults ? Class->GetDefaultObject() : nullptr;
    FJsonObjectSerializer Serializer(Asset->GetPathName());
    if (Asset->HasAnyFlags(RF_ClassDefaultObject))
    {
        // A Blueprint stand-in's defaults, as its content file holds them.
        const UClass* Parent = Class->GetSuperClass();
        // A default object compared with itself would show no changes, so the parent class's
        // default object is the baseline here.
        const UObject* ParentDefaults =
            Mode == EJsonWriteMode::ChangedFromDefaults && Parent ? Parent->GetDefaultObject() : nullptr;
        Root["Class"] = BlueprintClassName;
        Root["ParentClass"] = Parent ? std::string(*Parent->GetPathName()) : std::string();
        Root["Defaults"] = Serializer.WriteProperties(Class, Asset, ParentDefaults);
        return Root;
    }
    Root["Class"] = std::string(*Class->GetPathName());
    Root["Properties"] = Serializer.WriteProperties(Class, Asset, Defaults);
    if (const FJsonClassFormat* Format = FJsonObjectSerializer::FindClassFormat(Class); Format && Format->Write)
    {
        Format->Write(Asset, Root, Serializer);
    }
    return Root;
}

// Saves an asset that lies directly in a "/Game/" package; a subobject is refused because its
// outer is not the package. The package's file name is updated only after the write succeeds.
bool FJsonAssetFile::SaveAsset(const UObject* Asset)
{
    UPackage* Package = Asset ? Asset->GetPackage() : nullptr;
    FString FileName;
    if (!Package || Asset->GetOuter() != Package || !ObjectPathToFileName(Package->GetName(), FileName))
    {
        UE_LOG(LogContent, Error, TEXT("%s: not an asset of a content package; not saved"),
               Asset ? *Asset->GetPathName() : TEXT("None"));
        return false;
    }
    const FContentJson Root = ExportAsset(Asset, EJsonWriteMode::ChangedFromDefaults);
    // With the replace handler, text that is not valid UTF-8 is written with replacement
    // characters; the default handler would throw.
    const std::string Text = Root.dump(4, ' ', /*ensure_ascii*/ false, FContentJson::error_handler_t::replace) + "\n";
    if (!WriteTextFile(FileName, Text))
    {
        UE_LOG(LogContent, Error, TEXT("%s: could not be written"), *GetDisplayName(FileName));
        return false;
    }
    Package->FileName = FileName;
    return true;
}

// Appends the readable asset files below PackageRoot to OutFiles without clearing it. "/Game",
// "/Game/" and "/Game/Props/" are all accepted, as trailing slashes are trimmed first; a root
// outside "/Game" or a missing folder adds nothing. Blueprint defaults files are listed too, with
// the class path they name.
void FJsonAssetFile::ScanAssetFiles(const FString& PackageRoot, TArray<FJsonAssetFileInfo>& OutFiles)
{
    FString Root = PackageRoot;
    while (Root.EndsWith(TEXT("/")))
    {
        Root = Root.LeftChop(1);
    }
    if (Root != TEXT("/Game") && !Root.StartsWith(GameRoot, ESearchCase::CaseSensitive))
    {
        return;
    }
    const FString Relative = Root == TEXT("/Game") ? FString() : Root.RightChop(FCString::Strlen(GameRoot));
    const fs::path Directory = ToPath(GetContentRoot() + Relative);
    std::error_code Error;
    if (!fs::is_directory(Directory, Error))
    {
        return;
    }
    TArray<fs::path> Files;
    for (fs::recursive_directory_iterator It(Directory, Error), End; !Error && It != End; It.increment(Error))
    {
        if (It->is_regular_file(Error) && It->path().extension() == ".json")
        {
            Files.Add(It->path());
        }
    }
    // Directory iteration has no fixed order, so sorting makes the result the same on each run and
    // machine.
    Files.Sort([](const fs::path& A, const fs::path& B) { return A.generic_string() < B.generic_string(); });
    for (const fs::path& File : Files)
    {
        FJsonAssetFileInfo Info;
        Info.FileName = FromPath(File);
        if (!FileNameToObjectPath(Info.FileName, Info.ObjectPath) || !ReadAssetClassPath(File, Info.ClassPath))
        {
            continue;
        }
        SplitObjectPath(Info.ObjectPath, Info.PackageName, Info.AssetName);
        OutFiles.Add(MoveTemp(Info));
    }
}

int32 FJsonAssetFile::ReadBlueprintDefaults(const UClass* BlueprintClass)
{
    if (!IsBlueprintStandIn(BlueprintClass))
    {
        return 0;
    }
    if (!BlueprintClass->GetDefaultObject(false))
    {
        // Making the default object already reads the file through OnObjectConstructed, so the
        // recorded count is returned; reading again would log the same errors twice.
        BlueprintClass->GetDefaultObject();
        const int32* Errors = BlueprintDefaults().ErrorsWhenMade.Find(BlueprintClass);
        return Errors ? *Errors : 0;
    }
    // The default object exists, so the file is read over it again. Properties the file no longer
    // mentions keep their present values, and instances made earlier are not updated.
    return ReadBlueprintDefaultsInto(BlueprintClass, BlueprintClass->GetDefaultObject());
}
