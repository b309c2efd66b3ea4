// Map generation: layers, node types and states, the centred layout, the two-pass connections with their log
// lines, the order of every random draw, and what generation does with configurations it cannot build from.
#include "FishingMapTestFixture.h"

#include "UObject/GarbageCollection.h"

#include <set>
#include <utility>

namespace
{
// Drives generation with scripted or seeded random values and checks the layers, positions,
// connections, log lines and number of draws that result. The script order mirrors the generator:
// for each ordinary layer its size and then one type per node, followed by the connection draws
// pair by pair from the bottom. The boss layer and the pair below it draw nothing. Two helpers
// build fixed maps, and two more turn the flat connection list into index pairs per layer. Later
// tests swap exact scripts for many seeds and check structural rules, then cover regeneration and
// configurations that are refused.
class FishingMapGeneration : public FFishingMapTest
{
protected:
    /** Default configuration, layers of 3 (Battle, Skill, Skill), 1 (Skill) and 2 (Battle, Battle), then the boss.
     *  Pair 0 -> 1 is many-to-one; pair 1 -> 2 ends its first pass at upper node 0, so its second pass runs. */
    void GenerateWorkedExample()
    {
        UMapConfigAsset* Config = MakeRooted<UMapConfigAsset>();
        // Thirteen values in all: 4 + 2 + 3 for the sizes and types of the three ordinary layers,
        // then 3 + 1 for the first passes. The second pass and the boss need none, so a value too
        // many or too few means the draw order has changed.
        GenerateScripted(Config, {
                                     RawFor(3, 1, 4),
                                     RawForType(EMapNodeType::Battle),
                                     RawForType(EMapNodeType::Skill),
                                     RawForType(EMapNodeType::Skill),
                                     RawFor(1, 1, 4),
                                     RawForType(EMapNodeType::Skill),
                                     RawFor(2, 1, 4),
                                     RawForType(EMapNodeType::Battle),
                                     RawForType(EMapNodeType::Battle),
                                     // Pair 0 -> 1: each of the three lower nodes draws from [0, 0].
                                     0,
                                     16000,
                                     32767,
                                     // Pair 1 -> 2: the one lower node ends its run at upper node 0.
                                     RawFor(0, 0, 1),
                                 });
    }

    /** Layers of 1, 4 and 1 node, then the boss: a one-to-many pair above a many-to-one pair. */
    void GenerateFanOutAndIn(int32 FirstRunEnd)
    {
        UMapConfigAsset* Config = MakeRooted<UMapConfigAsset>();
        // Sizes and types are interleaved: layer 0 takes its size and its single type before layer
        // 1 draws its size of 4.
        TArray<int32> Script = {RawFor(1, 1, 4), RawForType(EMapNodeType::Battle), RawFor(4, 1, 4)};
        for (int32 Index = 0; Index < 4; ++Index)
        {
            Script.Add(RawForType(EMapNodeType::Skill));
        }
        Script.Append({RawFor(1, 1, 4), RawForType(EMapNodeType::Battle)});
        // The one lower node's first run ends at this upper index, from 0 to 3. With 1 the first
        // pass links uppers 0 and 1, leaving 2 and 3 to the second pass; with 3 nothing is left
        // over.
        Script.Add(RawFor(FirstRunEnd, 0, 3));
        for (int32 Index = 0; Index < 4; ++Index)
        {
            Script.Add(Index % 2 == 0 ? 0 : 32767); // every draw from [0, 0] gives 0
        }
        GenerateScripted(Config, Script);
    }

    // Connections leaving the given layer, found through their start node. They keep their order
    // in AllConnections, which the tests on connection order rely on.
    TArray<FSimpleConnection> ConnectionsBetween(int32 LowerLayer) const
    {
        TArray<FSimpleConnection> Result;
        for (const FSimpleConnection& Connection : Map->AllConnections)
        {
            const UFishingMapNode* From = Map->GetNode(Connection.FromNodeID);
            if (From && From->LayerIndex == LowerLayer)
            {
                Result.Add(Connection);
            }
        }
        return Result;
    }

    /** (lower index, upper index) of each connection of the pair starting at LowerLayer, in order. */
    TArray<std::pair<int32, int32>> IndexPairsBetween(int32 LowerLayer) const
    {
        TArray<std::pair<int32, int32>> Result;
        for (const FSimpleConnection& Connection : ConnectionsBetween(LowerLayer))
        {
            // Ids are new for each map, so they are turned into indices within their layers, which
            // can be compared with fixed numbers.
            Result.Add(
                {Map->GetNodeAtLayerIndex(Connection.FromNodeID), Map->GetNodeAtLayerIndex(Connection.ToNodeID)});
        }
        return Result;
    }
};

using FIndexPairs = TArray<std::pair<int32, int32>>;
} // namespace

TEST_F(FishingMapGeneration, ScriptedDrawsDecideLayerSizesAndNodeTypes)
{
    GenerateWorkedExample();

    ASSERT_EQ(Map->GetLayerCount(), 4);
    const TArray<TArray<EMapNodeType>> ExpectedTypes = {
        {EMapNodeType::Battle, EMapNodeType::Skill, EMapNodeType::Skill},
        {EMapNodeType::Skill},
        {EMapNodeType::Battle, EMapNodeType::Battle},
        {EMapNodeType::Boss},
    };
    // Runs on across the layers without resetting, so it tracks the position in the flat AllNodes
    // list.
    int32 NodeIndex = 0;
    for (int32 Layer = 0; Layer < 4; ++Layer)
    {
        const TArray<TObjectPtr<UFishingMapNode>>& Nodes = Map->AllLayers[Layer].Nodes;
        ASSERT_EQ(Nodes.Num(), ExpectedTypes[Layer].Num()) << "layer " << Layer;
        for (int32 Index = 0; Index < Nodes.Num(); ++Index)
        {
            const UFishingMapNode* Node = Nodes[Index];
            EXPECT_EQ(Node->NodeType, ExpectedTypes[Layer][Index]) << Layer << "/" << Index;
            // At the start only the bottom layer can be entered; the nodes above it begin as
            // Immovable.
            EXPECT_EQ(Node->NodeState, Layer == 0 ? EMapNodeState::Moveable : EMapNodeState::Immovable);
            EXPECT_EQ(Node->LayerIndex, Layer);
            EXPECT_EQ(Node->IndexInLayer, Index);
            EXPECT_EQ(Node->GetOuter(), Map);
            EXPECT_EQ(Map->AllNodes[NodeIndex++], Node) << "AllNodes runs layer by layer";
        }
    }
    EXPECT_EQ(Map->AllNodes.Num(), NodeIndex);
    // A pair of layers gets lower + upper - 1 connections: 3, then 2, then 2 for the boss pair, 7
    // in total.
    EXPECT_EQ(Map->AllConnections.Num(), (3 + 1 - 1) + (1 + 2 - 1) + 2);
}

TEST_F(FishingMapGeneration, LogsEveryStepLetterForLetter)
{
    // Drops earlier lines, so the full comparison below sees only what this generation writes.
    Log().Clear();
    GenerateWorkedExample();

    // Wording, trailing spaces and order are all part of the check. Only pair 1 -> 2 prints the
    // second-pass heading, and the boss pair has a heading of its own in place of the first-pass
    // one.
    const TArray<FString> Expected = {
        TEXT("LogTemp: Warning: 生成layer层数： 4  "),        TEXT("LogTemp: Warning: layer：0 node: 3  "),
        TEXT("LogTemp: Warning: layer：1 node: 1  "),         TEXT("LogTemp: Warning: layer：2 node: 2  "),
        TEXT("LogTemp: Warning: layer：3 node: 1  "),         TEXT("LogTemp: Warning: 生成层级 0 -> 1 的随机连接"),
        TEXT("LogTemp: Warning: 第一轮生成节点的连接"),       TEXT("LogTemp: Warning: 下层 0 -> 上层 0 "),
        TEXT("LogTemp: Warning: 下层 1 -> 上层 0 "),          TEXT("LogTemp: Warning: 下层 2 -> 上层 0 "),
        TEXT("LogTemp: Warning: 生成层级 1 -> 2 的随机连接"), TEXT("LogTemp: Warning: 第一轮生成节点的连接"),
        TEXT("LogTemp: Warning: 下层 0 -> 上层 0 "),          TEXT("LogTemp: Warning: 第二轮生成节点的连接"),
        TEXT("LogTemp: Warning: 下层 0 -> 上层 1 "),          TEXT("LogTemp: Warning: 生成层级 2 -> 3 的随机连接"),
        TEXT("LogTemp: Warning: 生成boss节点的连接"),         TEXT("LogTemp: Warning: 下层 0 -> 上层 0 "),
        TEXT("LogTemp: Warning: 下层 1 -> 上层 0 "),          TEXT("LogTemp: 地图生成完成：4层，共7个节点，7条连线"),
    };
    EXPECT_EQ(Log().Lines(), Expected);
}

TEST_F(FishingMapGeneration, LayersAreCentredOnZeroWithTheConfiguredSpacing)
{
    // Layers of 1, 2 and 3 nodes: the second layer of two nodes and the third of three are the worked examples.
    GenerateScripted(MakeRooted<UMapConfigAsset>(),
                     {RawFor(1, 1, 4), 0, RawFor(2, 1, 4), 0, 0, RawFor(3, 1, 4), 0, 0, 0, 0, 0, 0});

    // A node's x is (index - (count - 1) / 2) x 100 and its y is layer x 300. Two nodes give -0.5
    // x 100 = -50 and 50; three give -100, 0 and 100.
    const TArray<TArray<FVector2D>> Expected = {
        {FVector2D(0, 0)},
        {FVector2D(-50, 300), FVector2D(50, 300)},
        {FVector2D(-100, 600), FVector2D(0, 600), FVector2D(100, 600)},
        {FVector2D(0, 900)},
    };
    ASSERT_EQ(Map->GetLayerCount(), 4);
    for (int32 Layer = 0; Layer < 4; ++Layer)
    {
        ASSERT_EQ(Map->AllLayers[Layer].Nodes.Num(), Expected[Layer].Num());
        for (int32 Index = 0; Index < Expected[Layer].Num(); ++Index)
        {
            EXPECT_EQ(NodeAt(Layer, Index)->Position, Expected[Layer][Index]) << Layer << "/" << Index;
        }
    }
}

TEST_F(FishingMapGeneration, OddSpacingIsHalvedInSinglePrecision)
{
    UMapConfigAsset* Config = MakeConfig(2, 2, 2);
    // An odd spacing shows whether the half is kept: 75 / 2 is 37.5, while integer division would
    // give 37.
    Config->NodeOffsetX = 75;
    Config->NodeOffsetY = -40;
    // Three values are enough: the size of layer 0 and its two types. The boss layer and its
    // connections use none.
    GenerateScripted(Config, {0, 0, 0});

    EXPECT_EQ(NodeAt(0, 0)->Position, FVector2D(-37.5, 0));
    EXPECT_EQ(NodeAt(0, 1)->Position, FVector2D(37.5, 0));
    // The vertical spacing is used with its sign, so a negative one places the next layer at -40.
    EXPECT_EQ(NodeAt(1, 0)->Position, FVector2D(0, -40));
}

TEST_F(FishingMapGeneration, OneLowerNodeReachesEveryUpperNodeThroughBothPasses)
{
    Log().Clear();
    // The first run stops at upper node 1, so links to 0 and 1 come from the first pass and links
    // to 2 and 3 from the second.
    GenerateFanOutAndIn(1);

    EXPECT_EQ(IndexPairsBetween(0), (FIndexPairs{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    TArray<FGuid> UpperIDs;
    for (const UFishingMapNode* Upper : Map->AllLayers[1].Nodes)
    {
        UpperIDs.Add(Upper->NodeID);
    }
    // The arrays are compared in order: a node lists its targets in the order of the upper layer.
    EXPECT_EQ(NodeAt(0, 0)->ConnectedNodes, UpperIDs);
    // The heading appears once for the pair, not once per link, even though the second pass adds
    // two.
    EXPECT_EQ(LinesContaining(TEXT("第二轮生成节点的连接")).Num(), 1);
}

TEST_F(FishingMapGeneration, AFirstRunToTheLastUpperNodeSkipsTheSecondPass)
{
    Log().Clear();
    GenerateFanOutAndIn(3);

    // The links are the same as with a shorter first run; only the log tells which pass made them.
    EXPECT_EQ(IndexPairsBetween(0), (FIndexPairs{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_TRUE(LinesContaining(TEXT("第二轮")).IsEmpty());
}

TEST_F(FishingMapGeneration, ManyLowerNodesShareTheOneUpperNodeAndEachStillDraws)
{
    // GenerateFanOutAndIn scripts one draw for each of the four lower nodes of pair 1 -> 2 and checks they are used.
    GenerateFanOutAndIn(0);

    // With a single upper node there is only index 0 to draw, so the scripted 0 and 32767 must
    // lead to the same target.
    EXPECT_EQ(IndexPairsBetween(1), (FIndexPairs{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(IndexPairsBetween(2), (FIndexPairs{{0, 0}}));
    for (const UFishingMapNode* Lower : Map->AllLayers[1].Nodes)
    {
        // Each lower node holds exactly one target, so sharing an upper node adds no duplicates.
        EXPECT_EQ(Lower->ConnectedNodes, TArray<FGuid>{NodeAt(2, 0)->NodeID});
    }
}

TEST_F(FishingMapGeneration, TheBossPairConnectsTheLastLayerWithoutDrawing)
{
    UMapConfigAsset* Config = MakeConfig(2, 3, 3);
    // One size and three types make four values. The three links to the boss are fixed and leave
    // nothing to draw.
    GenerateScripted(Config, {0, 0, 0, 0});

    EXPECT_EQ(IndexPairsBetween(0), (FIndexPairs{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(NodeAt(1, 0)->NodeType, EMapNodeType::Boss);
    EXPECT_EQ(NodeAt(1, 0)->Position, FVector2D(0, 300));
}

TEST_F(FishingMapGeneration, TheLayerCountDrawCoversItsRangeAndClampsTheTopValue)
{
    struct FCase
    {
        int32 Raw;
        int32 ExpectedCount;
    };
    // u x 4 crosses 1 between 8191 and 8192 and 3 between 24575 and 24576; 32767 gives u = 1, clamped to 4.
    const FCase Cases[] = {{0, 1}, {8191, 1}, {8192, 2}, {24575, 3}, {24576, 4}, {32767, 4}};
    // With two layers only the bottom one is drawn and the boss pair needs no connection draws, so
    // the script stays short.
    UMapConfigAsset* Config = MakeConfig(2, 1, 4);
    for (const FCase& Case : Cases)
    {
        // The size comes first, then one type per node. Raw 24576 gives 3 steps above the minimum
        // of 1, so 4 nodes and a script of 5 values.
        TArray<int32> Script = {Case.Raw};
        for (int32 Index = 0; Index < Case.ExpectedCount; ++Index)
        {
            Script.Add(0);
        }
        GenerateScripted(Config, Script);
        EXPECT_EQ(Map->AllLayers[0].Nodes.Num(), Case.ExpectedCount) << "raw " << Case.Raw;
    }
}

TEST_F(FishingMapGeneration, EqualOrReversedNodeLimitsGiveExactlyTheMinimum)
{
    struct FCase
    {
        int32 MinNodes;
        int32 MaxNodes;
        int32 ExpectedCountDraws;
    };
    // A range of one value still draws; a reversed range draws nothing and takes the minimum.
    const FCase Cases[] = {{3, 3, 3}, {3, 1, 0}};
    // Each case must end with three nodes in each ordinary layer, whether the count was drawn or
    // not; only the number of draws tells the two apart.
    for (const FCase& Case : Cases)
    {
        Map->MapConfig = MakeConfig(4, Case.MinNodes, Case.MaxNodes);
        // Restarts the draw count, so the total below covers this one generation.
        FRandomSeam::Reset();
        Map->GenerateMap();

        for (int32 Layer = 0; Layer < 3; ++Layer)
        {
            EXPECT_EQ(Map->AllLayers[Layer].Nodes.Num(), 3) << Case.MinNodes << ".." << Case.MaxNodes;
        }
        EXPECT_EQ(Map->AllLayers[3].Nodes.Num(), 1);
        const int32 TypeDraws = 9;
        // One draw per lower node for pairs 0 -> 1 and 1 -> 2; pair 2 -> 3 leads to the boss and
        // takes none.
        const int32 FirstPassDraws = 3 + 3;
        // Equal limits give 3 + 9 + 6 = 18 draws and reversed limits 0 + 9 + 6 = 15. The values
        // drawn are random here, but their number is not.
        EXPECT_EQ(FRandomSeam::NumDrawn(), Case.ExpectedCountDraws + TypeDraws + FirstPassDraws)
            << Case.MinNodes << ".." << Case.MaxNodes;
    }
}

TEST_F(FishingMapGeneration, RandomMapsAlwaysKeepTheirStructure)
{
    struct FShape
    {
        int32 TotalLayers;
        int32 MinNodes;
        int32 MaxNodes;
    };
    // The shapes include the shortest map with a boss above an ordinary layer, a long one, a fixed
    // size and, as the last, reversed limits.
    const FShape Shapes[] = {{4, 1, 4}, {2, 1, 6}, {7, 1, 6}, {12, 2, 5}, {5, 4, 4}, {6, 3, 1}};
    for (const FShape& Shape : Shapes)
    {
        Map->MapConfig = MakeConfig(Shape.TotalLayers, Shape.MinNodes, Shape.MaxNodes);
        for (int32 Seed = 1; Seed <= 60; ++Seed)
        {
            FRandomSeam::Reset();
            // Fixed seeds make a failure repeatable, and adding the layer count gives shapes of
            // different height different sequences.
            FMath::RandInit(Seed * 7919 + Shape.TotalLayers);
            Log().Clear();
            Map->GenerateMap();
            // Adds the shape and seed to each failure message below, which would otherwise not say
            // which random map broke.
            SCOPED_TRACE(testing::Message() << Shape.TotalLayers << " layers of " << Shape.MinNodes << ".."
                                            << Shape.MaxNodes << ", seed " << Seed);

            ASSERT_EQ(Map->GetLayerCount(), Shape.TotalLayers);
            const TArray<TObjectPtr<UFishingMapNode>>& Last = Map->AllLayers.Last().Nodes;
            ASSERT_EQ(Last.Num(), 1);
            EXPECT_EQ(Last[0]->NodeType, EMapNodeType::Boss);

            std::set<std::pair<uint64, uint64>> Ids;
            int32 ExpectedConnections = 0;
            for (int32 Layer = 0; Layer < Shape.TotalLayers; ++Layer)
            {
                const TArray<TObjectPtr<UFishingMapNode>>& Nodes = Map->AllLayers[Layer].Nodes;
                if (Layer < Shape.TotalLayers - 1)
                {
                    EXPECT_GE(Nodes.Num(), Shape.MinNodes);
                    // The larger limit is the upper bound because reversed limits fall back to the
                    // minimum: with 3..1 the layer must hold exactly 3.
                    EXPECT_LE(Nodes.Num(), FMath::Max(Shape.MinNodes, Shape.MaxNodes));
                    // Adds up lower + upper - 1 for each neighbouring pair; the last layer has no
                    // pair of its own and is left out.
                    ExpectedConnections += Nodes.Num() + Map->AllLayers[Layer + 1].Nodes.Num() - 1;
                }
                for (int32 Index = 0; Index < Nodes.Num(); ++Index)
                {
                    EXPECT_EQ(Nodes[Index]->LayerIndex, Layer);
                    EXPECT_EQ(Nodes[Index]->IndexInLayer, Index);
                    // The two booleans must differ: a node is a boss exactly when its layer is not
                    // below the last one.
                    EXPECT_NE(Nodes[Index]->NodeType == EMapNodeType::Boss, Layer < Shape.TotalLayers - 1);
                    const FGuid& Id = Nodes[Index]->NodeID;
                    EXPECT_TRUE(Id.IsValid());
                    // The id's four 32-bit parts are packed into two 64-bit numbers so that
                    // std::set can order them. The insert reports false for an id already seen,
                    // which makes a duplicate fail.
                    EXPECT_TRUE(Ids.insert({(uint64(Id.A) << 32) | Id.B, (uint64(Id.C) << 32) | Id.D}).second);
                }
            }
            EXPECT_EQ(int32(Ids.size()), Map->AllNodes.Num());
            ASSERT_EQ(Map->AllConnections.Num(), ExpectedConnections);

            for (int32 Layer = 0; Layer + 1 < Shape.TotalLayers; ++Layer)
            {
                const FIndexPairs Pairs = IndexPairsBetween(Layer);
                const int32 LowerCount = Map->AllLayers[Layer].Nodes.Num();
                const int32 UpperCount = Map->AllLayers[Layer + 1].Nodes.Num();
                // Together with the ordering checks below, this count forces a staircase: from one
                // connection to the next exactly one index rises by one. For 3 lower and 2 upper
                // nodes, 4 connections lead from (0, 0) to (2, 1).
                ASSERT_EQ(Pairs.Num(), LowerCount + UpperCount - 1) << "pair " << Layer;
                TArray<bool> LowerSeen, UpperSeen;
                LowerSeen.Init(false, LowerCount);
                UpperSeen.Init(false, UpperCount);
                for (int32 Index = 0; Index < Pairs.Num(); ++Index)
                {
                    LowerSeen[Pairs[Index].first] = true;
                    UpperSeen[Pairs[Index].second] = true;
                    if (Index > 0)
                    {
                        // Sorted lexicographically without repeats: no pair twice, and no two connections cross.
                        EXPECT_LT(Pairs[Index - 1], Pairs[Index]) << "pair " << Layer;
                        // The lexicographic check alone would let the upper index fall when the
                        // lower one rises, as from (0, 1) to (1, 0), which is a crossing.
                        EXPECT_LE(Pairs[Index - 1].second, Pairs[Index].second) << "pair " << Layer;
                    }
                }
                // A flag still false marks a node that no connection touched, which would be a
                // dead end below or an unreachable node above.
                EXPECT_FALSE(LowerSeen.Contains(false)) << "a lower node of pair " << Layer << " leads nowhere";
                EXPECT_FALSE(UpperSeen.Contains(false)) << "an upper node of pair " << Layer << " is unreachable";
            }

            for (const UFishingMapNode* Node : Map->AllNodes)
            {
                // Rebuilds each node's target list from the flat connection list. The map stores
                // the same links twice, and both copies must agree in content and order.
                TArray<FGuid> Expected;
                for (const FSimpleConnection& Connection : Map->AllConnections)
                {
                    if (Connection.FromNodeID == Node->NodeID)
                    {
                        Expected.AddUnique(Connection.ToNodeID);
                    }
                }
                EXPECT_EQ(Node->ConnectedNodes, Expected);
            }
            // Ends the test after the first broken map, so one fault does not repeat its messages
            // for the remaining seeds.
            if (testing::Test::HasFailure())
            {
                return;
            }
        }
    }
}

TEST_F(FishingMapGeneration, RegeneratingKeepsConfigBindingsAndPositionAndReplacesEveryNode)
{
    UMapConfigAsset* Config = MakeConfig(4, 2, 3);
    Map->MapConfig = Config;
    Map->GenerateMap();
    UFishingMapStateListener* Listener = MakeRooted<UFishingMapStateListener>();
    Map->OnNodeStateChange.AddDynamic(Listener, &UFishingMapStateListener::OnNodeStateChange);
    Map->PlayerPosNodeID = NodeAt(0, 0)->NodeID;
    // The id is kept by value, so it can be compared and looked up after the map replaces its
    // nodes.
    const FGuid OldPosition = Map->PlayerPosNodeID;
    TArray<FGuid> OldIDs;
    for (const UFishingMapNode* Node : Map->AllNodes)
    {
        OldIDs.Add(Node->NodeID);
    }
    const TWeakObjectPtr<UFishingMapNode> OldNode = NodeAt(0, 0);

    // Generating again without ClearMap in between must still replace the old map rather than add
    // to it.
    Map->GenerateMap();

    EXPECT_EQ(Map->MapConfig, Config);
    EXPECT_EQ(Map->OnNodeStateChange.NumBindings(), 1);
    EXPECT_TRUE(Listener->Heard.IsEmpty()) << "generation broadcasts nothing";
    EXPECT_EQ(Map->PlayerPosNodeID, OldPosition);
    // The stored position is left alone, but the id belongs to a replaced node and no longer finds
    // anything; a new position has to be set after regenerating.
    EXPECT_EQ(Map->GetNode(OldPosition), nullptr);
    for (const UFishingMapNode* Node : Map->AllNodes)
    {
        // Ids are not reused, so one kept from the old map cannot point at a new node by accident.
        EXPECT_FALSE(OldIDs.Contains(Node->NodeID));
    }
    // A stale reference left anywhere in the map would keep the old node alive through this
    // collection.
    CollectGarbage();
    EXPECT_FALSE(OldNode.IsValid());
}

TEST_F(FishingMapGeneration, ZeroLayersGiveAnEmptyMapAndOneLayerOnlyAnUnreachableBoss)
{
    Log().Clear();
    // The editor's minimum of 2 is not enforced by generation, so 0 layers is accepted as an empty
    // map. The empty script says that no random value is used.
    GenerateScripted(MakeConfig(0, 1, 4), {});
    EXPECT_EQ(Map->GetLayerCount(), 0);
    EXPECT_TRUE(Map->AllNodes.IsEmpty());
    EXPECT_TRUE(Log().Contains(TEXT("LogTemp: 地图生成完成：0层，共0个节点，0条连线")));
    EXPECT_EQ(Log().Count(ELogVerbosity::Error), 0);

    // The boss layer needs no ordinary node, so a minimum of 0 is harmless here.
    GenerateScripted(MakeConfig(1, 0, 4), {});
    ASSERT_EQ(Map->AllNodes.Num(), 1);
    EXPECT_EQ(Map->AllNodes[0]->NodeType, EMapNodeType::Boss);
    // The boss stays Immovable even when its layer is the bottom one, unlike ordinary nodes there,
    // so a map of one layer has nowhere to start.
    EXPECT_EQ(Map->AllNodes[0]->NodeState, EMapNodeState::Immovable);
    EXPECT_EQ(Map->AllNodes[0]->Position, FVector2D(0, 0));
    EXPECT_TRUE(Map->AllConnections.IsEmpty());
    EXPECT_EQ(Log().Count(ELogVerbosity::Error), 0);
}

TEST_F(FishingMapGeneration, UnusableConfigurationsLeaveTheMapAsItWas)
{
    // One refused configuration, with a piece of text that its error message must contain so the
    // cause can be found.
    struct FCase
    {
        const TCHAR* Name;
        int32 TotalLayers; // 0 here stands for "no configuration at all"
        int32 MinNodes;
        int32 MaxNodes;
        const TCHAR* Cause;
    };
    const FCase Cases[] = {
        {TEXT("no configuration"), 0, 0, 0, TEXT("MapConfig")},
        {TEXT("negative layer count"), -1, 1, 4, TEXT("TotalLayers 为 -1")},
        {TEXT("layers that may be empty"), 4, 0, 4, TEXT("Layer_MinNodes 为 0")},
        {TEXT("layers that are always empty"), 3, -2, -5, TEXT("Layer_MinNodes 为 -2")},
    };
    UMapConfigAsset* Good = MakeConfig(3, 2, 2);
    for (const FCase& Case : Cases)
    {
        // Each case starts from a freshly built good map, so the comparison does not lean on what
        // an earlier case left behind.
        Map->MapConfig = Good;
        Map->GenerateMap();
        // A copy of the pointer array: equality later means the very same node objects, not merely
        // an equal number of them.
        const TArray<TObjectPtr<UFishingMapNode>> NodesBefore = Map->AllNodes;
        const int32 ConnectionsBefore = Map->AllConnections.Num();

        Map->MapConfig = Case.TotalLayers == 0 ? nullptr : MakeConfig(Case.TotalLayers, Case.MinNodes, Case.MaxNodes);
        Log().Clear();
        // Clears the count left by the good generation, so the check for zero draws concerns the
        // refused one alone.
        FRandomSeam::Reset();
        Map->GenerateMap();

        // The configuration has to be checked before the first draw and before the old map is
        // dropped; otherwise a refusal would disturb the random sequence or lose the map.
        EXPECT_EQ(FRandomSeam::NumDrawn(), 0) << Case.Name;
        EXPECT_EQ(Map->AllNodes, NodesBefore) << Case.Name;
        EXPECT_EQ(Map->AllConnections.Num(), ConnectionsBefore) << Case.Name;
        EXPECT_EQ(Map->GetLayerCount(), 3) << Case.Name;
        // Exactly one line, an error: a refused generation must not also print its usual progress
        // or completion lines.
        ASSERT_EQ(Log().Num(), 1) << Case.Name;
        EXPECT_EQ(Log().Entries()[0].Verbosity, ELogVerbosity::Error) << Case.Name;
        EXPECT_TRUE(Log().Entries()[0].Message.Contains(Case.Cause)) << Case.Name << ": " << *Log().Lines()[0];
    }
}

TEST_F(FishingMapGeneration, GenerateMapWithConfigBuildsFromTheGivenConfiguration)
{
    // The two configurations differ in layer count and node limits, so the result shows which one
    // was used.
    UMapConfigAsset* Assigned = MakeConfig(3, 1, 1);
    UMapConfigAsset* Given = MakeConfig(5, 2, 2);
    Given->NodeOffsetY = 10;
    Map->MapConfig = Assigned;

    Map->GenerateMapWithConfig(Given);

    EXPECT_EQ(Map->GetLayerCount(), 5);
    EXPECT_EQ(Map->AllLayers[0].Nodes.Num(), 2);
    // The boss is in layer 4, so its y is 4 x 10 = 40, which also shows that the spacing comes
    // from the given configuration.
    EXPECT_EQ(NodeAt(4, 0)->Position, FVector2D(0, 40));
    // The given configuration serves this call only and does not replace the assigned one.
    EXPECT_EQ(Map->MapConfig, Assigned);

    Log().Clear();
    // Null does not fall back to the assigned configuration, which is still set here: the call
    // logs the error and leaves the five-layer map standing.
    Map->GenerateMapWithConfig(nullptr);
    EXPECT_EQ(Map->GetLayerCount(), 5);
    EXPECT_TRUE(Log().Contains(TEXT("LogTemp: Error: 生成地图失败：没有设置地图配置 MapConfig")));
}
