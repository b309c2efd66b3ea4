/*
 * Loads and saves whole files as bytes or text. The loaders go through ReadAllBytes and the savers
 * through WriteAllBytes, which also creates parent folders. Text is held in memory as UTF-8:
 * loading picks the encoding from the byte order mark, and saving picks it from EncodingOptions. A
 * loader that fails to read returns before it touches its result.
 */
#include "Misc/FileHelper.h"

#include "Containers/StringConv.h"
#include "HAL/FileManager.h"
#include "Misc/Paths.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace
{
bool ReadAllBytes(const TCHAR* Filename, std::string& OutBytes)
{
    std::ifstream Stream(Filename, std::ios::binary);
    if (!Stream)
    {
        return false;
    }
    OutBytes.assign(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
    return !Stream.bad();
}

bool WriteAllBytes(const TCHAR* Filename, const char* Data, size_t Size)
{
    // Called before the disk is touched, so it happens even when the write then fails.
    IFileManager::NoteChange();
    std::error_code Error;
    const std::filesystem::path Path(Filename);
    if (Path.has_parent_path())
    {
        // Error is not examined, since a folder that could not be made shows up as a failure to
        // open the stream.
        std::filesystem::create_directories(Path.parent_path(), Error);
    }
    std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
    if (!Stream)
    {
        return false;
    }
    Stream.write(Data, std::streamsize(Size));
    // Flushed before the state is tested; otherwise an error in writing buffered bytes would
    // surface only after success was reported.
    Stream.flush();
    return bool(Stream);
}
} // namespace

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags)
{
    (void)Flags;
    std::string Bytes;
    if (!ReadAllBytes(Filename, Bytes))
    {
        return false;
    }
    Result.Reset(int32(Bytes.size()));
    Result.Append(reinterpret_cast<const uint8*>(Bytes.data()), int32(Bytes.size()));
    return true;
}

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename, IFileManager* FileManager,
                                  uint32 WriteFlags)
{
    (void)FileManager;
    (void)WriteFlags;
    return WriteAllBytes(Filename, reinterpret_cast<const char*>(Array.GetData()), size_t(Array.Num()));
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, uint32 Flags)
{
    (void)Flags;
    std::string Bytes;
    if (!ReadAllBytes(Filename, Bytes))
    {
        return false;
    }
    // Little-endian UTF-16 mark: the low byte comes first, so FF FE 41 00 holds the single unit
    // 0x0041.
    if (Bytes.size() >= 2 && uint8(Bytes[0]) == 0xFF && uint8(Bytes[1]) == 0xFE)
    {
        std::u16string Units;
        // Starts after the mark and takes whole pairs, so an odd last byte is dropped.
        for (size_t Index = 2; Index + 1 < Bytes.size(); Index += 2)
        {
            Units += char16_t(uint8(Bytes[Index]) | (uint8(Bytes[Index + 1]) << 8));
        }
        Result = UE::String::Utf16ToUtf8(Units);
        return true;
    }
    // Big-endian mark: the same text is stored as FE FF 00 41, with the high byte first.
    if (Bytes.size() >= 2 && uint8(Bytes[0]) == 0xFE && uint8(Bytes[1]) == 0xFF)
    {
        std::u16string Units;
        for (size_t Index = 2; Index + 1 < Bytes.size(); Index += 2)
        {
            Units += char16_t((uint8(Bytes[Index]) << 8) | uint8(Bytes[Index + 1]));
        }
        Result = UE::String::Utf16ToUtf8(Units);
        return true;
    }
    if (Bytes.size() >= 3 && uint8(Bytes[0]) == 0xEF && uint8(Bytes[1]) == 0xBB && uint8(Bytes[2]) == 0xBF)
    {
        Bytes.erase(0, 3);
    }
    // Without a UTF-16 mark the bytes are taken as they are, with no check that they form valid
    // UTF-8.
    Result = FString(std::move(Bytes));
    return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename)
{
    FString Text;
    if (!LoadFileToString(Text, Filename))
    {
        return false;
    }
    Text.ParseIntoArrayLines(Result, false);
    // A final line break does not start another line.
    if (!Result.IsEmpty() && Result.Last().IsEmpty())
    {
        // Only one empty line is removed, so "a\n\n" still gives "a" and a blank line.
        Result.Pop();
    }
    return true;
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions,
                                   IFileManager* FileManager, uint32 WriteFlags)
{
    (void)FileManager;
    (void)WriteFlags;
    switch (EncodingOptions)
    {
    case EEncodingOptions::ForceUnicode:
    {
        const std::u16string Units = UE::String::Utf8ToUtf16(String);
        // The mark and the low-byte-first order below match the first branch of LoadFileToString,
        // so the text can be read back.
        std::string Bytes = "\xFF\xFE";
        for (const char16_t Unit : Units)
        {
            Bytes += char(Unit & 0xFF);
            Bytes += char(Unit >> 8);
        }
        return WriteAllBytes(Filename, Bytes.data(), Bytes.size());
    }
    case EEncodingOptions::ForceUTF8:
    {
        const std::string Bytes = "\xEF\xBB\xBF" + String.ToStdString();
        return WriteAllBytes(Filename, Bytes.data(), Bytes.size());
    }
    case EEncodingOptions::ForceAnsi:
    {
        std::string Bytes = String.ToStdString();
        for (char& Byte : Bytes)
        {
            // Works on UTF-8 bytes rather than characters, so an accented letter stored in two
            // bytes becomes two question marks.
            Byte = uint8(Byte) < 0x80 ? Byte : '?';
        }
        return WriteAllBytes(Filename, Bytes.data(), Bytes.size());
    }
    case EEncodingOptions::AutoDetect:
    case EEncodingOptions::ForceUTF8WithoutBOM:
    default:
        // No mark is written, and LoadFileToString takes such a file as UTF-8.
        return WriteAllBytes(Filename, String.ToStdString().data(), String.ToStdString().size());
    }
}
