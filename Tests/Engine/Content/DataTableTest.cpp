/*
 * Loads data tables from JSON and checks lookup by row name, filtering by a column's text, the
 * reports for bad rows, and export. SetUp loads one table of three rows anew for each test and
 * keeps it alive until TearDown, since the row pointers the tests read point into the table's own
 * storage. The test for faulty input writes further files and leaves that table alone.
 */
#include "ContentTestProject.h"
#include "ContentTestTypes.h"

#include "Engine/DataTable.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// The damages 5, 9 and 1 differ, so a row can be recognised by its damage alone. Rod1 and Rod3
// have RodNames that differ only in letter case, and only Rod1 has a Label.
const char* const RodTable = R"({
    "Class": "/Script/Engine.DataTable",
    "RowStruct": "/Script/TidewakeTests.ContentTestRow",
    "Rows": [
        {"Name": "Rod1", "RodName": "Basic", "Damage": 5, "Label": "初级"},
        {"Name": "Rod2", "RodName": "Pro", "Damage": 9},
        {"Name": "Rod3", "RodName": "basic", "Damage": 1}
    ]
})";
} // namespace

class DataTables : public FContentTestProject
{
protected:
    void SetUp() override
    {
        FContentTestProject::SetUp();
        WriteContent("Tables/Rods.json", RodTable);
        Table = LoadObject<UDataTable>(nullptr, TEXT("/Game/Tables/Rods.Rods"));
        ASSERT_NE(Table, nullptr) << *ErrorLines();
        // The fixture holds a raw pointer that the garbage collector does not see, so the table is
        // rooted to survive a collection during the test.
        Table->AddToRoot();
    }
    void TearDown() override
    {
        // TearDown also runs when the assertion in SetUp fails, and then there is no table to
        // release.
        if (Table)
        {
            Table->RemoveFromRoot();
        }
        FContentTestProject::TearDown();
    }

    UDataTable* Table = nullptr;
};

TEST_F(DataTables, RowsKeepTheFileOrderAndAreFoundByRowName)
{
    EXPECT_EQ(Table->GetRowStruct(), FContentTestRow::StaticStruct());
    EXPECT_EQ(Table->GetRowNames(), (TArray<FName>{FName(TEXT("Rod1")), FName(TEXT("Rod2")), FName(TEXT("Rod3"))}));

    const FContentTestRow* Pro = Table->FindRow<FContentTestRow>(FName(TEXT("Rod2")), TEXT("test"));
    ASSERT_NE(Pro, nullptr);
    EXPECT_EQ(Pro->Damage, 9);
    EXPECT_EQ(Table->FindRow<FContentTestRow>(FName(TEXT("Rod1")), TEXT("test"))->Label.ToString(), TEXT("初级"));

    TArray<FContentTestRow*> Rows;
    Table->GetAllRows(TEXT("test"), Rows);
    ASSERT_EQ(Rows.Num(), 3);
    // Index 2 is Rod3, because the rows come in file order. Names compare without letter case, so
    // this line does not prove that the spelling was kept.
    EXPECT_EQ(Rows[2]->RodName, FName(TEXT("basic")));

    int32 TotalDamage = 0;
    Table->ForeachRow<FContentTestRow>(TEXT("test"), [&TotalDamage](const FName&, const FContentTestRow& Row)
                                       { TotalDamage += Row.Damage; });
    // 5 + 9 + 1 = 15, so no row was left out or visited twice.
    EXPECT_EQ(TotalDamage, 15);
    EXPECT_EQ(Log.Count(ELogVerbosity::Error) + Log.Count(ELogVerbosity::Warning), 0);
}

TEST_F(DataTables, MissingRowsWarnUnlessAskedNotToAndWrongRowTypesAreErrors)
{
    EXPECT_EQ(Table->FindRow<FContentTestRow>(FName(TEXT("Nope")), TEXT("lookup")), nullptr);
    EXPECT_TRUE(Log.Contains(
        TEXT("UDataTable::FindRow : 'lookup' requested row 'Nope' not in DataTable '/Game/Tables/Rods.Rods'.")));

    // Drops the warning of the first lookup, so the count of 0 speaks for the second one alone.
    Log.Clear();
    EXPECT_EQ(Table->FindRow<FContentTestRow>(FName(TEXT("Nope")), TEXT("lookup"), false), nullptr);
    EXPECT_EQ(Log.Num(), 0);

    // The row exists, but the table holds FContentTestRow. Handing it out as another structure
    // would let the caller read its memory with the wrong layout, so the result is null.
    EXPECT_EQ(Table->FindRow<FContentTestOtherRow>(FName(TEXT("Rod1")), TEXT("typed")), nullptr);
    EXPECT_TRUE(Log.Contains(
        TEXT("UDataTable::FindRow : 'typed' specified incorrect type for DataTable '/Game/Tables/Rods.Rods'.")));
}

TEST_F(DataTables, CategoryHandleKeepsTheRowsWhoseColumnReadsItsContents)
{
    struct FCase
    {
        const TCHAR* Column;
        const TCHAR* Contents;
        TArray<int32> Damages;
    };
    // Matches come back in table order: BASIC fits Rod1 and Rod3 and gives 5, 1. The number 9 is
    // compared as text and finds Rod2. An unknown value or column gives no rows.
    const FCase Cases[] = {
        {TEXT("RodName"), TEXT("BASIC"), {5, 1}}, // names compare without letter case
        {TEXT("Damage"), TEXT("9"), {9}},         // any column, by its text
        {TEXT("RodName"), TEXT("Nope"), {}},      {TEXT("NoSuchColumn"), TEXT("Basic"), {}},
        {TEXT("RodName"), TEXT(""), {}},
    };
    for (const FCase& Case : Cases)
    {
        // Two traces, as several cases share a column and only the pair names the one that failed.
        SCOPED_TRACE(Case.Column);
        SCOPED_TRACE(Case.Contents);
        FDataTableCategoryHandle Handle;
        Handle.DataTable = Table;
        Handle.ColumnName = FName(Case.Column);
        Handle.RowContents = FName(Case.Contents);
        TArray<FContentTestRow*> Rows;
        Handle.GetRows(Rows, TEXT("test"));
        TArray<int32> Damages;
        for (const FContentTestRow* Row : Rows)
        {
            Damages.Add(Row->Damage);
        }
        EXPECT_EQ(Damages, Case.Damages);
    }

    // A handle that was never given a table yields no rows, even with column and contents filled
    // in.
    FDataTableCategoryHandle WithoutTable;
    WithoutTable.ColumnName = FName(TEXT("RodName"));
    WithoutTable.RowContents = FName(TEXT("Basic"));
    TArray<FContentTestRow*> Rows;
    WithoutTable.GetRows(Rows, TEXT("test"));
    EXPECT_EQ(Rows.Num(), 0);
}

TEST_F(DataTables, BadRowsAreReportedAndTheRestIsRead)
{
    // Three kinds of fault in one table. Index 1 has no name and can only be reported by its
    // index, index 2 repeats Rod1, and index 3 has one bad value in an otherwise usable row.
    WriteContent("Tables/Bad.json", R"({
        "Class": "/Script/Engine.DataTable",
        "RowStruct": "/Script/TidewakeTests.ContentTestRow",
        "Rows": [
            {"Name": "Rod1", "Damage": 1},
            {"RodName": "NoName"},
            {"Name": "Rod1", "Damage": 2},
            {"Name": "Rod2", "Damage": "lots", "RodName": "Pro"}
        ]
    })");
    WriteContent(
        "Tables/UnknownRow.json",
        R"({"Class": "/Script/Engine.DataTable", "RowStruct": "/Script/TidewakeTests.NoSuchRow", "Rows": []})");

    UDataTable* Bad = LoadObject<UDataTable>(nullptr, TEXT("/Game/Tables/Bad.Bad"));
    ASSERT_NE(Bad, nullptr);
    EXPECT_EQ(Bad->GetRowNames(), (TArray<FName>{FName(TEXT("Rod1")), FName(TEXT("Rod2"))}));
    // Damage 1 and not 2: the first row of a name stays and the later one is skipped.
    EXPECT_EQ(Bad->FindRow<FContentTestRow>(FName(TEXT("Rod1")), TEXT("test"))->Damage, 1);
    // A bad value costs only its own column, so the RodName listed after it is still read.
    EXPECT_EQ(Bad->FindRow<FContentTestRow>(FName(TEXT("Rod2")), TEXT("test"))->RodName, FName(TEXT("Pro")));
    EXPECT_TRUE(
        Log.Contains(TEXT("Content/Tables/Bad.json: Rows[1]: expected an object with a \"Name\"; row skipped")));
    EXPECT_TRUE(
        Log.Contains(TEXT("Content/Tables/Bad.json: Rows[Rod1]: a row of this name is listed already; row skipped")));
    EXPECT_TRUE(Log.Contains(
        TEXT("Content/Tables/Bad.json: Rows[Rod2].Damage: expected an integer, found \"lots\"; keeps its default")));

    // Without a known row structure there is no layout to read rows into. The table object itself
    // still loads, so the caller gets an empty table and not null.
    UDataTable* UnknownRow = LoadObject<UDataTable>(nullptr, TEXT("/Game/Tables/UnknownRow.UnknownRow"));
    ASSERT_NE(UnknownRow, nullptr);
    EXPECT_EQ(UnknownRow->GetRowMap().Num(), 0);
    EXPECT_TRUE(Log.Contains(TEXT("Content/Tables/UnknownRow.json: RowStruct: /Script/TidewakeTests.NoSuchRow is not a "
                                  "known structure; the table stays empty")));
}

TEST_F(DataTables, ASavedTableListsEveryColumnOfEveryRow)
{
    // Rows are written in full even in the mode that otherwise leaves out defaults: Rod2 has no
    // Label in its file, yet the export lists an empty one.
    const FContentJson Saved = FJsonAssetFile::ExportAsset(Table, EJsonWriteMode::ChangedFromDefaults);
    EXPECT_EQ(Saved["RowStruct"], "/Script/TidewakeTests.ContentTestRow");
    ASSERT_EQ(Saved["Rows"].size(), 3u);
    EXPECT_EQ(Saved["Rows"][1], FContentJson::parse(R"({"Name": "Rod2", "RodName": "Pro", "Damage": 9, "Label": ""})"));
}
