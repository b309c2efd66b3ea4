// The content tests' stage: a fresh project folder (Content/, Config/, Saved/) with the log captured, and no message
// dialogs left over from another test.
#pragma once

#include "CoreMinimal.h"
#include "Logging/LogCapture.h"
#include "Misc/MessageDialog.h"
#include "Serialization/JsonObjectSerializer.h"
#include "TestSupport/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class FContentTestProject : public ::testing::Test
{
protected:
    FContentTestProject() { FHeadlessMessageDialogs::Reset(); }
    ~FContentTestProject() override { FHeadlessMessageDialogs::Reset(); }

    /** Writes a file below Content/, e.g. "Data/Shapes/Hull3.json". */
    void WriteContent(const std::string& RelativePath, const std::string& Text) const
    {
        Environment.WriteContentFile(FString(RelativePath.c_str()), FString(Text.c_str()));
    }

    /** Writes Config/Default<Name>.ini. */
    void WriteConfig(const std::string& Name, const std::string& Text) const
    {
        Environment.WriteConfigFile(FString(Name.c_str()), FString(Text.c_str()));
    }

    std::string ReadContent(const std::string& RelativePath) const
    {
        std::ifstream Stream(ContentPath(RelativePath), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
    }

    bool ContentExists(const std::string& RelativePath) const
    {
        return std::filesystem::exists(ContentPath(RelativePath));
    }

    std::filesystem::path ContentPath(const std::string& RelativePath) const
    {
        return std::filesystem::path(std::string(*Environment.GetContentDir())) / RelativePath;
    }

    /** The captured error lines, for messages when a check fails. */
    FString ErrorLines() const
    {
        TArray<FString> Errors;
        for (const FString& Line : Log.Lines())
        {
            if (Line.Contains(TEXT("Error:")))
            {
                Errors.Add(Line);
            }
        }
        return FString::Join(Errors, TEXT("\n"));
    }

    FTestEnvironment Environment;
    FLogCapture& Log = Environment.GetLog();
};
