// The data-table reader on arbitrary JSON: rows that do not fit are reported and skipped, and the table it makes can
// be written out again.
#include "FuzzProject.h"

#include "Engine/DataTable.h"
#include "Serialization/JsonObjectSerializer.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FFuzzProject::Get();
    FContentJson Root;
    FString Error;
    if (!FJsonInput::Parse(std::string_view(reinterpret_cast<const char*>(Data), Size), Root, Error) ||
        !Root.is_object())
    {
        return 0;
    }
    const FJsonClassFormat* Format = FJsonObjectSerializer::FindClassFormat(UDataTable::StaticClass());
    UDataTable* Table = NewObject<UDataTable>();
    FJsonObjectSerializer Serializer(TEXT("Content/Fuzz/Table.json"));
    Format->Read(Table, Root, Serializer);
    FContentJson Written = FContentJson::object();
    Format->Write(Table, Written, Serializer);
    Written.dump(-1, ' ', false, FContentJson::error_handler_t::replace);
    Table->MarkAsGarbage();
    FFuzzProject::UnloadContent();
    return 0;
}
