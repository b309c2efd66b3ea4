// Fixtures for the data-model suites: shapes, skills and catch items built as rooted objects and freed after each
// test, and a temporary project folder whose content and config files a test writes.
#pragma once

#include "DataAsset/FishingRewardDataAsset.h"
#include "DataAsset/ShapeAsset.h"
#include "DataAsset/SkillAsset.h"
#include "Misc/Paths.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>

class FDataModelTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (UObject* Object : Rooted)
        {
            Object->RemoveFromRoot();
        }
        Rooted.Empty();
        CollectGarbage();
    }

    template <typename T> T* MakeRooted(FName Name = NAME_None, UObject* Outer = GetTransientPackage())
    {
        T* Object = NewObject<T>(Outer, T::StaticClass(), Name);
        Object->AddToRoot();
        Rooted.Add(Object);
        return Object;
    }

    /** A fully active Width x Height shape. */
    UShapeAsset* MakeShape(int32 Width, int32 Height, FName Name = NAME_None)
    {
        UShapeAsset* Shape = MakeRooted<UShapeAsset>(Name);
        Shape->ShapeWidth = Width;
        Shape->ShapeHeight = Height;
        Shape->InitializeShape();
        return Shape;
    }

    /** A shape drawn row by row, top row first: '.' is an inactive cell, anything else an active one. */
    UShapeAsset* MakeShape(std::initializer_list<std::string_view> Rows, FName Name = NAME_None)
    {
        const int32 Height = int32(Rows.size());
        const int32 Width = Height > 0 ? int32(Rows.begin()->size()) : 0;
        UShapeAsset* Shape = MakeShape(Width, Height, Name);
        int32 Y = 0;
        for (std::string_view Row : Rows)
        {
            for (int32 X = 0; X < int32(Row.size()); ++X)
            {
                Shape->SetSlotActive(X, Y, Row[X] != '.');
            }
            ++Y;
        }
        return Shape;
    }

    USkillAsset* MakeSkill(ESkillSize Size, FName Name = NAME_None)
    {
        USkillAsset* Skill = MakeRooted<USkillAsset>(Name);
        Skill->SkillSize = Size;
        return Skill;
    }

    UFishingRewardDataAsset* MakeReward(UShapeAsset* Shape, FName Name = NAME_None)
    {
        UFishingRewardDataAsset* Reward = MakeRooted<UFishingRewardDataAsset>(Name);
        Reward->RewardShape = Shape;
        return Reward;
    }

    TArray<UObject*> Rooted;
};

/** A project folder of its own (Content/, Config/, Saved/) for as long as it lives; the previous folders come back
 *  afterwards. Assets loaded from it are collected before it goes. */
class FTempProject
{
public:
    FTempProject()
        : PreviousContent(FPaths::ProjectContentDir()), PreviousConfig(FPaths::ProjectConfigDir()),
          PreviousSaved(FPaths::ProjectSavedDir())
    {
        static int32 Counter = 0;
        Root = std::filesystem::temp_directory_path() /
               ("tidewake-datamodel-" + std::to_string(::getpid()) + "-" + std::to_string(Counter++));
        std::filesystem::remove_all(Root);
        std::filesystem::create_directories(Root / "Content");
        std::filesystem::create_directories(Root / "Config");
        std::filesystem::create_directories(Root / "Saved");
        FPaths::SetProjectRoots(Dir("Content"), Dir("Config"), Dir("Saved"));
        // The asset manager finds the data model's primary assets here as in the bundled project.
        WriteFile(
            "Config/DefaultGame.ini",
            "[/Script/Engine.AssetManagerSettings]\n"
            "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"ShapeAsset\",AssetBaseClass=\"/Script/Tidewake.ShapeAsset\","
            "Directories=((Path=\"/Game\")))\n"
            "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"QuestAsset\",AssetBaseClass=\"/Script/Tidewake.QuestAsset\","
            "Directories=((Path=\"/Game\")))\n"
            "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"FishingRewardDataAsset\","
            "AssetBaseClass=\"/Script/Tidewake.FishingRewardDataAsset\",Directories=((Path=\"/Game\")))\n");
    }

    ~FTempProject()
    {
        CollectGarbage();
        FPaths::SetProjectRoots(PreviousContent, PreviousConfig, PreviousSaved);
        std::error_code Ignored;
        std::filesystem::remove_all(Root, Ignored);
    }

    FTempProject(const FTempProject&) = delete;
    FTempProject& operator=(const FTempProject&) = delete;

    /** Writes a file under the project folder, "Content/Data/Shapes/Hull3.json". */
    void WriteFile(const std::string& RelativePath, const std::string& Text) const
    {
        const std::filesystem::path Path = Root / RelativePath;
        std::filesystem::create_directories(Path.parent_path());
        std::ofstream(Path, std::ios::binary) << Text;
    }

    /** Writes Content/<PackagePath>.json holding the class and the properties (a JSON object's text). */
    void WriteAsset(const std::string& PackagePath, const std::string& ClassPath, const std::string& Properties) const
    {
        WriteFile("Content/" + PackagePath + ".json",
                  "{\"Class\": \"" + ClassPath + "\", \"Properties\": " + Properties + "}\n");
    }

    bool Exists(const std::string& RelativePath) const { return std::filesystem::exists(Root / RelativePath); }

private:
    FString Dir(const char* Name) const { return FString((Root / Name).string().c_str()) + TEXT("/"); }

    std::filesystem::path Root;
    FString PreviousContent;
    FString PreviousConfig;
    FString PreviousSaved;
};
