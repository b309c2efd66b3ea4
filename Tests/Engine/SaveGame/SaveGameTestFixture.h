// A fixture for the save-game tests: a fresh test environment (its own Saved root, the log captured) and helpers
// to state, read and write slot files byte for byte.
#pragma once

#include "CoreMinimal.h"
#include "SaveGameSystem.h"
#include "TestSupport/TestEnvironment.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class FSaveGameTest : public ::testing::Test
{
public:
    void TearDown() override
    {
        // A test may have taken the write permission away; the environment must still be able to clean up.
        std::error_code Error;
        std::filesystem::permissions(SaveGamesDir(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, Error);
    }

    FTestEnvironment Environment;
    FLogCapture& Log = Environment.GetLog();
    const std::filesystem::path Root = Environment.GetRootDir().ToStdString();

    std::filesystem::path SaveGamesDir() const { return FSaveGameSlots::GetSaveGamesDir().ToStdString(); }
    std::filesystem::path SlotPath(const std::string& Slot) const { return SaveGamesDir() / (Slot + ".sav"); }

    static std::vector<uint8> ReadBytes(const std::filesystem::path& Path)
    {
        std::ifstream File(Path, std::ios::binary);
        return std::vector<uint8>((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
    }

    static void WriteBytes(const std::filesystem::path& Path, const std::vector<uint8>& Bytes)
    {
        std::filesystem::create_directories(Path.parent_path());
        std::ofstream File(Path, std::ios::binary | std::ios::trunc);
        File.write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Bytes.size()));
    }

    static std::vector<uint8> ToVector(const TArray<uint8>& Bytes)
    {
        return std::vector<uint8>(Bytes.GetData(), Bytes.GetData() + Bytes.Num());
    }

    /** The file names in SaveGames, sorted. */
    std::vector<std::string> ListSaveGames() const
    {
        std::vector<std::string> Names;
        std::error_code Error;
        for (const auto& Entry : std::filesystem::directory_iterator(SaveGamesDir(), Error))
        {
            Names.push_back(Entry.path().filename().string());
        }
        std::sort(Names.begin(), Names.end());
        return Names;
    }

    int32 NumErrors() const { return Log.Count(ELogVerbosity::Error); }

    /** Little-endian bytes written out field by field, to state expected file contents. */
    class FBytes
    {
    public:
        template <typename T> FBytes& Raw(T Value)
        {
            const uint8* Begin = reinterpret_cast<const uint8*>(&Value);
            Data.insert(Data.end(), Begin, Begin + sizeof(T));
            return *this;
        }
        FBytes& Int32(int32 Value) { return Raw(Value); }
        FBytes& Byte(uint8 Value) { return Raw(Value); }
        /** An ASCII FString: positive length counting the terminator. */
        FBytes& Str(const std::string& Ascii)
        {
            Int32(int32(Ascii.size() + 1));
            Data.insert(Data.end(), Ascii.begin(), Ascii.end());
            return Byte(0);
        }
        /** One node of a type-name tree. */
        FBytes& Node(const std::string& Name, int32 NumChildren) { return Str(Name).Int32(NumChildren); }
        FBytes& Append(const FBytes& Other)
        {
            Data.insert(Data.end(), Other.Data.begin(), Other.Data.end());
            return *this;
        }
        /** "06000000 2A" */
        FBytes& Hex(const std::string& Digits)
        {
            std::string Pending;
            for (const char Digit : Digits)
            {
                if (std::isxdigit(static_cast<unsigned char>(Digit)))
                {
                    Pending.push_back(Digit);
                }
                if (Pending.size() == 2)
                {
                    Data.push_back(uint8(std::stoi(Pending, nullptr, 16)));
                    Pending.clear();
                }
            }
            return *this;
        }
        int32 Num() const { return int32(Data.size()); }

        std::vector<uint8> Data;
    };

    /** A property tag and its value, the size filled in from the value. */
    static FBytes Tag(const std::string& Name, const FBytes& Type, uint8 Flags, const FBytes& Value)
    {
        FBytes Result;
        Result.Str(Name).Append(Type).Int32(Value.Num()).Byte(Flags).Append(Value);
        return Result;
    }

    /** The header the stand-in writes for 5.5, up to and including the class name. */
    static FBytes Header(const std::string& ClassPath)
    {
        FBytes Result;
        Result.Hex("47564153 03000000 0A020000 F5030000 0500 0500 0000 00000000");
        return Result.Str("UE5").Int32(3).Int32(0).Str(ClassPath);
    }

    static bool Contains(const std::vector<uint8>& Haystack, const std::vector<uint8>& Needle)
    {
        return std::search(Haystack.begin(), Haystack.end(), Needle.begin(), Needle.end()) != Haystack.end();
    }
};
