// Data tables: rows of one reflected row structure, keyed by row name, in the order the table lists them.
// A table's content file holds the row structure's path and the rows in the engine's JSON row format:
//   {"Class": "/Script/Engine.DataTable", "RowStruct": "/Script/Tidewake.FishingRod",
//    "Rows": [{"Name": "BasicRod", "FishingRod_Name": "Basic", "Damage": 5}]}
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "DataTable.generated.h"

class UDataTable;

DECLARE_LOG_CATEGORY_EXTERN(LogDataTable, Log, All);

/** The base of every row structure. */
USTRUCT(BlueprintType)
struct ENGINE_API FTableRowBase
{
    GENERATED_BODY()

    virtual ~FTableRowBase() = default;
};

namespace UE::DataTable::Private
{
/** Reports a row type that does not fit the table; false then. */
ENGINE_API bool CheckRowType(const UDataTable* Table, const UScriptStruct* Requested, const TCHAR* Function,
                             const FString& ContextString);
ENGINE_API void ReportMissingRow(const UDataTable* Table, FName RowName, const FString& ContextString);
} // namespace UE::DataTable::Private

UCLASS(BlueprintType)
class ENGINE_API UDataTable : public UObject
{
    GENERATED_BODY()

public:
    ~UDataTable() override;

    /** The structure of every row; set before rows are added. */
    UScriptStruct* RowStruct = nullptr;

    const UScriptStruct* GetRowStruct() const { return RowStruct; }
    const TMap<FName, uint8*>& GetRowMap() const { return RowMap; }
    TMap<FName, uint8*>& GetRowMap() { return RowMap; }
    TArray<FName> GetRowNames() const;

    /** The row named RowName, or null: also when T is not the table's row structure (or one of its bases),
     *  which is reported as an error, and, with bWarnIfRowMissing, when the table has no such row (a warning). */
    template <typename T> T* FindRow(FName RowName, const FString& ContextString, bool bWarnIfRowMissing = true) const
    {
        if (!UE::DataTable::Private::CheckRowType(this, T::StaticStruct(), TEXT("FindRow"), ContextString))
        {
            return nullptr;
        }
        uint8* Row = FindRowUnchecked(RowName);
        if (!Row && bWarnIfRowMissing)
        {
            UE::DataTable::Private::ReportMissingRow(this, RowName, ContextString);
        }
        return reinterpret_cast<T*>(Row);
    }

    /** Every row, in the table's order. */
    template <typename T> void GetAllRows(const FString& ContextString, TArray<T*>& OutRowArray) const
    {
        OutRowArray.Reset();
        if (!UE::DataTable::Private::CheckRowType(this, T::StaticStruct(), TEXT("GetAllRows"), ContextString))
        {
            return;
        }
        for (const auto& Pair : RowMap)
        {
            OutRowArray.Add(reinterpret_cast<T*>(Pair.Value));
        }
    }
    template <typename T> void GetAllRows(const TCHAR* ContextString, TArray<T*>& OutRowArray) const
    {
        GetAllRows<T>(FString(ContextString), OutRowArray);
    }

    template <typename T>
    void ForeachRow(const FString& ContextString, TFunctionRef<void(const FName& Key, const T& Value)> Predicate) const
    {
        if (!UE::DataTable::Private::CheckRowType(this, T::StaticStruct(), TEXT("ForeachRow"), ContextString))
        {
            return;
        }
        for (const auto& Pair : RowMap)
        {
            Predicate(Pair.Key, *reinterpret_cast<const T*>(Pair.Value));
        }
    }

    uint8* FindRowUnchecked(FName RowName) const;
    /** Adds a copy of RowData (which must be of the row structure) or replaces the row of that name. */
    void AddRow(FName RowName, const FTableRowBase& RowData);
    void RemoveRow(FName RowName);
    void EmptyTable();

    static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
    uint8* AllocateRow() const;
    void FreeRow(uint8* Row) const;

    TMap<FName, uint8*> RowMap;
};

/** One row of one table, as properties refer to it. */
USTRUCT(BlueprintType)
struct ENGINE_API FDataTableRowHandle
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DataTableRowHandle")
    TObjectPtr<UDataTable> DataTable;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DataTableRowHandle")
    FName RowName;

    bool IsNull() const { return DataTable == nullptr && RowName.IsNone(); }

    template <typename T> T* GetRow(const FString& ContextString) const
    {
        if (!DataTable)
        {
            if (!RowName.IsNone())
            {
                UE_LOG(LogDataTable, Warning, TEXT("FDataTableRowHandle::GetRow : No DataTable for row %s (%s)."),
                       *RowName.ToString(), *ContextString);
            }
            return nullptr;
        }
        return DataTable->FindRow<T>(RowName, ContextString);
    }

    bool operator==(const FDataTableRowHandle& Other) const
    {
        return DataTable == Other.DataTable && RowName == Other.RowName;
    }
};

/** The rows of one table whose ColumnName column reads RowContents. */
USTRUCT(BlueprintType)
struct ENGINE_API FDataTableCategoryHandle
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DataTableCategoryHandle")
    TObjectPtr<UDataTable> DataTable;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DataTableCategoryHandle")
    FName ColumnName;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DataTableCategoryHandle")
    FName RowContents;

    bool IsNull() const { return DataTable == nullptr && ColumnName.IsNone() && RowContents.IsNone(); }

    /** The rows, in table order, whose column value as text equals RowContents (compared as names, so letter case
     *  does not matter). Nothing without a table, a column or contents. */
    template <typename T> void GetRows(TArray<T*>& OutRows, const FString& ContextString) const
    {
        OutRows.Reset();
        TArray<uint8*> Rows;
        GetRowsUnchecked(Rows, T::StaticStruct(), ContextString);
        for (uint8* Row : Rows)
        {
            OutRows.Add(reinterpret_cast<T*>(Row));
        }
    }
    template <typename T> void GetRows(TArray<const T*>& OutRows, const FString& ContextString) const
    {
        OutRows.Reset();
        TArray<uint8*> Rows;
        GetRowsUnchecked(Rows, T::StaticStruct(), ContextString);
        for (uint8* Row : Rows)
        {
            OutRows.Add(reinterpret_cast<const T*>(Row));
        }
    }

    bool operator==(const FDataTableCategoryHandle& Other) const
    {
        return DataTable == Other.DataTable && ColumnName == Other.ColumnName && RowContents == Other.RowContents;
    }

private:
    void GetRowsUnchecked(TArray<uint8*>& OutRows, const UScriptStruct* Requested, const FString& ContextString) const;
};
