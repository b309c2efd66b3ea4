/*
 * Checks which FishID an asset holds after it is duplicated, copied for play-in-editor or newly
 * created. The duplication tests write JSON assets into a temporary project, load the one to copy,
 * duplicate it through FAssetEditing and compare ids. New ids are derived from the registered
 * assets, so the files have to be written before the duplication that should count them.
 */
#include "DataAsset/FishInfoConfigAsset.h"

#include "Editor/AssetEditing.h"
#include "Tidewake/DataModelTestFixture.h"

#include <string>

namespace
{
class FishInfoConfigAsset : public FDataModelTest
{
protected:
    void WriteFish(const std::string& Name, int32 FishID) const
    {
        Project.WriteAsset("Data/Fish/" + Name, "/Script/Tidewake.FishInfoConfigAsset",
                           "{\"FishID\": " + std::to_string(FishID) + "}");
    }

    UFishInfoConfigAsset* LoadFish(const std::string& Name) const
    {
        const FString Path = FString::Printf(TEXT("/Game/Data/Fish/%s.%s"), Name.c_str(), Name.c_str());
        return LoadObject<UFishInfoConfigAsset>(nullptr, *Path);
    }

    // Destroyed with the test object, after TearDown has released and collected the rooted assets,
    // so the folder outlives them.
    FTempProject Project;
};
} // namespace

TEST_F(FishInfoConfigAsset, DuplicateTakesOneAboveTheHighestRegisteredId)
{
    WriteFish("Bass", 3);
    WriteFish("Marlin", 7);
    WriteFish("Pike", 5);
    UFishInfoConfigAsset* Bass = LoadFish("Bass");
    ASSERT_NE(Bass, nullptr);

    const auto* Copy = Cast<UFishInfoConfigAsset>(FAssetEditing::DuplicateAsset(Bass, TEXT("BassCopy")));
    ASSERT_NE(Copy, nullptr);
    // The highest of 3, 7 and 5 is 7, so the copy gets 8; counting up from the source alone would
    // give 4.
    EXPECT_EQ(Copy->FishID, 8);
    EXPECT_EQ(Bass->FishID, 3);

    // The saved copy is registered now, so the next copy counts it.
    ASSERT_TRUE(Project.Exists("Content/Data/Fish/BassCopy.json"));
    const auto* Second = Cast<UFishInfoConfigAsset>(FAssetEditing::DuplicateAsset(Bass, TEXT("BassCopy2")));
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(Second->FishID, 9);
}

TEST_F(FishInfoConfigAsset, DuplicateGetsOneWhenNoRegisteredIdIsPositive)
{
    WriteFish("Ghost", 0);
    WriteFish("Shadow", -4);
    UFishInfoConfigAsset* Ghost = LoadFish("Ghost");
    ASSERT_NE(Ghost, nullptr);
    const auto* Copy = Cast<UFishInfoConfigAsset>(FAssetEditing::DuplicateAsset(Ghost, TEXT("GhostCopy"), false));
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->FishID, 1);
}

TEST_F(FishInfoConfigAsset, DuplicateForPlayInEditorKeepsTheCopiedId)
{
    WriteFish("Bass", 3);
    WriteFish("Marlin", 7);
    UFishInfoConfigAsset* Bass = LoadFish("Bass");
    ASSERT_NE(Bass, nullptr);
    UFishInfoConfigAsset* Copy = MakeRooted<UFishInfoConfigAsset>();
    Copy->FishID = Bass->FishID;
    // Called by hand with true, the play-in-editor case. A normal duplicate would get 8 here,
    // since Marlin holds 7.
    Copy->PostDuplicate(true);
    EXPECT_EQ(Copy->FishID, 3);
}

TEST_F(FishInfoConfigAsset, NewAssetStartsAtZeroWhateverIsRegistered)
{
    WriteFish("Marlin", 7);
    EXPECT_EQ(MakeRooted<UFishInfoConfigAsset>()->FishID, 0);
}
