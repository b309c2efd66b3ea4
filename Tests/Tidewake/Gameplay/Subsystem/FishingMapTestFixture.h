// A running game instance with its node map, configurations made in memory, and helpers that turn the wanted
// outcome of a random draw into the raw value the random seam must return for it.
#pragma once

#include "DataAsset/MapConfigAsset.h"
#include "Gameplay/Subsystem/FishingMapSubSystem.h"
#include "Math/RandomSeam.h"
#include "TestSupport/EngineTestFixture.h"
#include "FishingMapTestFixture.generated.h"

/** Records every OnNodeStateChange broadcast, as the map Blueprint's binding would see it. */
UCLASS()
class UFishingMapStateListener : public UObject
{
    GENERATED_BODY()

public:
    struct FHeard
    {
        FGuid NodeID;
        EMapNodeState NewState;
    };

    UFUNCTION()
    void OnNodeStateChange(FGuid NodeID, EMapNodeState NewState)
    {
        Heard.Add({NodeID, NewState});
        if (OnHeard)
        {
            OnHeard();
        }
    }

    TArray<FHeard> Heard;
    /** Runs inside each broadcast, as a Blueprint handler would. */
    TFunction<void()> OnHeard;
};

class FFishingMapTest : public FEngineTestFixture
{
protected:
    void SetUp() override
    {
        FEngineTestFixture::SetUp();
        ASSERT_TRUE(OpenLevel(MakeLevel(TEXT("MapLevel"))));
        Map = GetGameInstance()->GetSubsystem<UFishingMapSubSystem>();
        ASSERT_NE(Map, nullptr);
    }

    void TearDown() override
    {
        FRandomSeam::Reset();
        for (UObject* Object : Rooted)
        {
            Object->RemoveFromRoot();
        }
        Rooted.Empty();
        FEngineTestFixture::TearDown();
    }

    template <typename T> T* MakeRooted()
    {
        T* Object = NewObject<T>(GetTransientPackage());
        Object->AddToRoot();
        Rooted.Add(Object);
        return Object;
    }

    /** A configuration with the class defaults apart from the layer settings. */
    UMapConfigAsset* MakeConfig(int32 TotalLayers, int32 MinNodes, int32 MaxNodes)
    {
        UMapConfigAsset* Config = MakeRooted<UMapConfigAsset>();
        Config->TotalLayers = TotalLayers;
        Config->Layer_MinNodes = MinNodes;
        Config->Layer_MaxNodes = MaxNodes;
        return Config;
    }

    /** The raw value for which FMath::RandRange(Min, Max) returns Value: the middle of Value's share of u. */
    static int32 RawFor(int32 Value, int32 Min, int32 Max)
    {
        const double Range = double(Max) - double(Min) + 1.0;
        return int32((double(Value - Min) + 0.5) / Range * 32767.0);
    }
    static int32 RawForType(EMapNodeType Type) { return RawFor(Type == EMapNodeType::Skill ? 1 : 0, 0, 1); }

    /** Scripts the values and fails the test on any draw beyond them. */
    static void ScriptStrict(const TArray<int32>& Values)
    {
        FRandomSeam::Reset();
        FRandomSeam::Script(Values);
        FRandomSeam::SetStrict(true);
    }

    /** Generates with MapConfig = Config from a script that must be drawn exactly. */
    void GenerateScripted(UMapConfigAsset* Config, const TArray<int32>& Values)
    {
        Map->MapConfig = Config;
        ScriptStrict(Values);
        Map->GenerateMap();
        EXPECT_EQ(FRandomSeam::NumScriptedLeft(), 0) << "the generation drew fewer values than scripted";
        FRandomSeam::Reset();
    }

    UFishingMapNode* NodeAt(int32 Layer, int32 Index) const { return Map->AllLayers[Layer].Nodes[Index]; }

    TArray<FString> LinesContaining(const FString& Text)
    {
        TArray<FString> Result;
        for (const FString& Line : Env().GetLog().Lines())
        {
            if (Line.Contains(Text, ESearchCase::CaseSensitive))
            {
                Result.Add(Line);
            }
        }
        return Result;
    }

    UFishingMapSubSystem* Map = nullptr;
    TArray<UObject*> Rooted;
};
