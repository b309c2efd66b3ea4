// The content asset loader on an arbitrary file: a bad file is an error line and a null load, never a crash; what
// loads can be shown.
#include "FuzzProject.h"

#include "Serialization/JsonObjectSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FFuzzProject::Get().WriteFile("Content/Fuzz/Input.json", Data, Size);
    if (const UObject* Asset = StaticLoadObject(nullptr, nullptr, TEXT("/Game/Fuzz/Input.Input")))
    {
        FJsonAssetFile::ExportAsset(Asset, EJsonWriteMode::AllProperties)
            .dump(4, ' ', false, FContentJson::error_handler_t::replace);
    }
    FFuzzProject::UnloadContent();
    return 0;
}
