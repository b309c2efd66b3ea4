/*
 * Stores rows of one structure type as separately allocated raw memory, keyed by name, and moves
 * them to and from JSON content. The table owns its row blocks: AddRow copies data in, and
 * RemoveRow, EmptyTable and the destructor destroy the row and release its block. RowStruct
 * decides size, construction, copying and destruction, so it must not change while rows exist.
 * Reading builds each row in a temporary block that AddRow copies, writing walks the row map, and
 * category lookups first pass CheckRowType. A global object hooks the reader and writer into the
 * JSON serializer.
 */
#include "Engine/DataTable.h"

#include "Serialization/JsonObjectSerializer.h"
#include "UObject/GarbageCollection.h"

#include <cstddef>
#include <cstring>
#include <new>

DEFINE_LOG_CATEGORY(LogDataTable);

namespace
{
/** Row structures do not publish their alignment; none asks for more than the platform's largest. */
std::align_val_t RowAlignment(const UScriptStruct*)
{
    // Aligned operator new and operator delete must be given the same value, which is why both
    // sides ask this function.
    return std::align_val_t(alignof(std::max_align_t));
}

// Problems are reported under the JSON path where they occur, with FScopedPath adding a path
// segment until it leaves scope. A bad structure or row list ends the read, while a bad row is
// skipped and the rest still load.
void ReadDataTable(UObject* Object, const FContentJson& Root, FJsonObjectSerializer& Serializer)
{
    UDataTable* Table = static_cast<UDataTable*>(Object);
    if (!Root.contains("RowStruct") || !Root["RowStruct"].is_string())
    {
        FJsonObjectSerializer::FScopedPath Scope(Serializer, TEXT("RowStruct"));
        Serializer.ReportError(TEXT("expected the row structure's path, such as /Script/Module.RowName; the table "
                                    "stays empty"));
        return;
    }
    const FString StructPath(Root["RowStruct"].get<std::string>().c_str());
    UScriptStruct* RowStruct = FindStructByPath(StructPath);
    if (!RowStruct || !RowStruct->IsChildOf(FTableRowBase::StaticStruct()))
    {
        FJsonObjectSerializer::FScopedPath Scope(Serializer, TEXT("RowStruct"));
        Serializer.ReportError(
            FString::Printf(TEXT("%s %s; the table stays empty"), *StructPath,
                            RowStruct ? TEXT("is not a table row structure") : TEXT("is not a known structure")));
        return;
    }
    // Old rows have to be freed with the structure that built them, so the table is emptied before
    // RowStruct is replaced.
    Table->EmptyTable();
    Table->RowStruct = RowStruct;
    if (!Root.contains("Rows"))
    {
        return;
    }
    const FContentJson& Rows = Root["Rows"];
    if (!Rows.is_array())
    {
        FJsonObjectSerializer::FScopedPath Scope(Serializer, TEXT("Rows"));
        Serializer.ReportError(TEXT("expected an array of rows; the table stays empty"));
        return;
    }
    for (size_t Index = 0; Index < Rows.size(); ++Index)
    {
        const FContentJson& RowJson = Rows[Index];
        // Each test guards the next: the key lookup needs an object, and the string access needs a
        // string.
        const bool bNamed = RowJson.is_object() && RowJson.contains("Name") && RowJson["Name"].is_string() &&
                            !RowJson["Name"].get_ref<const std::string&>().empty();
        if (!bNamed)
        {
            FJsonObjectSerializer::FScopedPath Scope(Serializer, FString::Printf(TEXT("Rows[%d]"), int32(Index)));
            Serializer.ReportError(TEXT("expected an object with a \"Name\"; row skipped"));
            continue;
        }
        const FName RowName(RowJson["Name"].get<std::string>().c_str());
        FJsonObjectSerializer::FScopedPath Scope(Serializer, TEXT("Rows[") + RowName.ToString() + TEXT("]"));
        // AddRow would overwrite an existing row, so this check is what lets the first of two
        // equal names win.
        if (Table->FindRowUnchecked(RowName))
        {
            Serializer.ReportError(TEXT("a row of this name is listed already; row skipped"));
            continue;
        }
        // Name is the row's key rather than a column, so it is taken out before the remaining keys
        // are read as properties of the structure.
        FContentJson Fields = RowJson;
        Fields.erase("Name");
        // AddRow copies into a block the table owns, so this scratch row stays local and is
        // destroyed and released at the end of the iteration.
        void* RowMemory = ::operator new(size_t(RowStruct->GetStructureSize()), RowAlignment(RowStruct));
        std::memset(RowMemory, 0, size_t(RowStruct->GetStructureSize()));
        RowStruct->InitializeStruct(RowMemory);
        Serializer.ReadProperties(RowStruct, RowMemory, Fields);
        Table->AddRow(RowName, *static_cast<const FTableRowBase*>(RowMemory));
        RowStruct->DestroyStruct(RowMemory);
        ::operator delete(RowMemory, RowAlignment(RowStruct));
    }
}

// A table without a row structure still writes both keys, with an empty string for RowStruct and
// an empty array for Rows.
void WriteDataTable(const UObject* Object, FContentJson& Root, FJsonObjectSerializer& Serializer)
{
    const UDataTable* Table = static_cast<const UDataTable*>(Object);
    const UScriptStruct* RowStruct = Table->GetRowStruct();
    Root["RowStruct"] = RowStruct ? std::string(*RowStruct->GetPathName()) : std::string();
    FContentJson Rows = FContentJson::array();
    if (RowStruct)
    {
        for (const auto& Pair : Table->GetRowMap())
        {
            // Tables list every column of every row, as the engine's JSON rows do.
            FContentJson Row = FContentJson::object();
            Row["Name"] = std::string(*Pair.Key.ToString());
            Row.update(Serializer.WriteProperties(RowStruct, Pair.Value, nullptr));
            Rows.push_back(Row);
        }
    }
    Root["Rows"] = Rows;
}

// Registration runs in the constructor of a global, so no startup code has to call it explicitly.
struct FDataTableFormatRegistration
{
    FDataTableFormatRegistration()
    {
        FJsonClassFormat Format;
        Format.Read = &ReadDataTable;
        Format.Write = &WriteDataTable;
        Format.RootKeys = {TEXT("RowStruct"), TEXT("Rows")};
        FJsonObjectSerializer::RegisterClassFormat(TEXT("/Script/Engine.DataTable"), Format);
    }
} GDataTableFormatRegistration;
} // namespace

namespace UE::DataTable::Private
{
// The table's structure must be Requested or derived from it. Asking for a base such as
// FTableRowBase therefore passes, while asking for a type further derived than the table's own
// fails.
bool CheckRowType(const UDataTable* Table, const UScriptStruct* Requested, const TCHAR* Function,
                  const FString& ContextString)
{
    const UScriptStruct* RowStruct = Table->GetRowStruct();
    if (!RowStruct)
    {
        UE_LOG(LogDataTable, Error, TEXT("UDataTable::%s : DataTable '%s' has no RowStruct specified (%s)."), Function,
               *Table->GetPathName(), *ContextString);
        return false;
    }
    if (!RowStruct->IsChildOf(Requested))
    {
        UE_LOG(LogDataTable, Error, TEXT("UDataTable::%s : '%s' specified incorrect type for DataTable '%s'."),
               Function, *ContextString, *Table->GetPathName());
        return false;
    }
    return true;
}

void ReportMissingRow(const UDataTable* Table, FName RowName, const FString& ContextString)
{
    UE_LOG(LogDataTable, Warning, TEXT("UDataTable::FindRow : '%s' requested row '%s' not in DataTable '%s'."),
           *ContextString, *RowName.ToString(), *Table->GetPathName());
}
} // namespace UE::DataTable::Private

// RowMap holds plain pointers, so destroying the map alone would leak the row blocks.
UDataTable::~UDataTable()
{
    EmptyTable();
}

// RowStruct must be set. The caller owns the block until it is stored in RowMap, and it has to be
// released through FreeRow.
uint8* UDataTable::AllocateRow() const
{
    void* Memory = ::operator new(size_t(RowStruct->GetStructureSize()), RowAlignment(RowStruct));
    // Rows start zero-filled, as the engine makes them.
    std::memset(Memory, 0, size_t(RowStruct->GetStructureSize()));
    RowStruct->InitializeStruct(Memory);
    return static_cast<uint8*>(Memory);
}

void UDataTable::FreeRow(uint8* Row) const
{
    RowStruct->DestroyStruct(Row);
    ::operator delete(static_cast<void*>(Row), RowAlignment(RowStruct));
}

TArray<FName> UDataTable::GetRowNames() const
{
    TArray<FName> Names;
    RowMap.GenerateKeyArray(Names);
    return Names;
}

// The map's Find gives the address of the stored pointer, hence the extra dereference. The row
// stays owned by the table, and the pointer dies when that row is removed or the table is emptied.
uint8* UDataTable::FindRowUnchecked(FName RowName) const
{
    uint8* const* Found = RowMap.Find(RowName);
    return Found ? *Found : nullptr;
}

// RowData must really be an instance of RowStruct, because the copy covers that whole structure
// and the reference type cannot prove it.
void UDataTable::AddRow(FName RowName, const FTableRowBase& RowData)
{
    if (!RowStruct || RowName.IsNone())
    {
        UE_LOG(LogDataTable, Error, TEXT("UDataTable::AddRow : DataTable '%s' needs a RowStruct and a row name."),
               *GetPathName());
        return;
    }
    // An existing row is overwritten in its own block, so pointers obtained earlier stay valid and
    // see the new values.
    uint8* Row = FindRowUnchecked(RowName);
    if (!Row)
    {
        Row = AllocateRow();
        RowMap.Add(RowName, Row);
    }
    RowStruct->CopyScriptStruct(Row, &RowData);
}

void UDataTable::RemoveRow(FName RowName)
{
    if (uint8* Row = FindRowUnchecked(RowName))
    {
        RowMap.Remove(RowName);
        FreeRow(Row);
    }
}

void UDataTable::EmptyTable()
{
    for (const auto& Pair : RowMap)
    {
        FreeRow(Pair.Value);
    }
    RowMap.Empty();
}

// Row blocks are raw memory, so their object references are reported here using RowStruct as the
// layout. Objects held by nothing but a row could otherwise be collected.
void UDataTable::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
    Super::AddReferencedObjects(InThis, Collector);
    UDataTable* Table = static_cast<UDataTable*>(InThis);
    if (Table->RowStruct)
    {
        for (const auto& Pair : Table->RowMap)
        {
            Collector.AddPropertyReferences(Table->RowStruct, Pair.Value);
        }
    }
}

// Matches are appended to whatever OutRows already holds, and the pointers still belong to the
// table. An incomplete handle adds nothing and logs nothing.
void FDataTableCategoryHandle::GetRowsUnchecked(TArray<uint8*>& OutRows, const UScriptStruct* Requested,
                                                const FString& ContextString) const
{
    if (!DataTable || ColumnName.IsNone() || RowContents.IsNone() ||
        !UE::DataTable::Private::CheckRowType(DataTable, Requested, TEXT("GetRows"), ContextString))
    {
        return;
    }
    const FProperty* Column = DataTable->GetRowStruct()->FindPropertyByName(ColumnName);
    if (!Column)
    {
        UE_LOG(LogDataTable, Warning,
               TEXT("FDataTableCategoryHandle::GetRows : DataTable '%s' has no column '%s' (%s)."),
               *DataTable->GetPathName(), *ColumnName.ToString(), *ContextString);
        return;
    }
    for (const auto& Pair : DataTable->GetRowMap())
    {
        // Comparing exported text lets one name match columns of different property types, at the
        // cost of an export for each row on each call.
        const FString Text = Column->ExportText(Column->ContainerPtrToValuePtr<void>(Pair.Value));
        if (FName(*Text) == RowContents)
        {
            OutRows.Add(Pair.Value);
        }
    }
}
