// Moving over the map: which nodes may be entered, the recolouring broadcast after a move, and the content a node
// opens: the battle level with its options, or a copy of a skill in the backpack.
#include "FishingMapTestFixture.h"

#include "DataAsset/BagConfigAsset.h"
#include "DataAsset/ShapeAsset.h"
#include "DataAsset/SkillAsset.h"
#include "Gameplay/Subsystem/FishingRodConfigSubsystem.h"

namespace
{
/**
 * A scripted map of four layers:
 *   layer 0: Battle, Skill          0 -> 0, 1     1 -> 1, 2
 *   layer 1: Skill, Battle, Battle  0 -> 0        1 -> 0, 1     2 -> 1
 *   layer 2: Battle, Skill          both -> the boss
 *   layer 3: Boss
 */
class FishingMapMovement : public FFishingMapTest
{
protected:
    // Builds the map drawn above from a fixed script of draws, then binds a listener, so each test
    // starts with known nodes and connections and with no move made yet.
    void SetUp() override
    {
        FFishingMapTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the code below would go on to use a null Map.
        if (HasFatalFailure())
        {
            return;
        }
        // Config leaves BattleMapName at its class default, and the battle tests expect that
        // default to lead to this level.
        MakeLevel(TEXT("Doreve"));
        Config = MakeConfig(4, 1, 4);
        Config->FishConfigAssets = {FSoftObjectPath(TEXT("/Game/Data/Fish/Carp.Carp")),
                                    FSoftObjectPath(TEXT("/Game/Data/Fish/Eel.Eel:Tail"))};
        Config->BossConfigAsset = FSoftObjectPath(TEXT("/Game/Data/Fish/Shark.Shark"));
        // The two skills differ in size because a node hands out copies: the tests cannot compare
        // pointers to see which skill was drawn, so they compare SkillSize.
        SkillA = MakeSkill(ESkillSize::Small);
        SkillB = MakeSkill(ESkillSize::Medium);
        Config->RandomSkills = {SkillA, SkillB};

        const EMapNodeType B = EMapNodeType::Battle;
        const EMapNodeType S = EMapNodeType::Skill;
        // Each of the first two lines describes two things in turn: a node count, then one type
        // per node. The first starts with 2, Battle, Skill for layer 0. The boss layer takes no
        // draws. The script must match the generator's draw order exactly, because a changed order
        // would give the same numbers another meaning.
        GenerateScripted(Config, {
                                     RawFor(2, 1, 4), RawForType(B), RawForType(S), RawFor(3, 1, 4), RawForType(S),
                                     RawForType(B), RawForType(B), RawFor(2, 1, 4), RawForType(B), RawForType(S),
                                     RawFor(1, 0, 2), RawFor(1, 1, 2), // pair 0 -> 1, then the second pass
                                     RawFor(0, 0, 1), RawFor(1, 0, 1), RawFor(1, 1, 1), // pair 1 -> 2
                                 });
        // 2 + 3 + 2 nodes and the boss make 8. NodeAt indexes without a check of its own, so a
        // wrong layout has to stop the test here.
        ASSERT_EQ(Map->AllNodes.Num(), 8);

        // Bound after the generation, so Heard holds nothing but the broadcasts of the test's own
        // moves.
        Listener = MakeRooted<UFishingMapStateListener>();
        Map->OnNodeStateChange.AddDynamic(Listener, &UFishingMapStateListener::OnNodeStateChange);
        RodConfig = GetGameInstance()->GetSubsystem<UFishingRodConfigSubsystem>();
        ASSERT_NE(RodConfig, nullptr);
    }

    USkillAsset* MakeSkill(ESkillSize Size)
    {
        USkillAsset* Skill = MakeRooted<USkillAsset>();
        Skill->SkillSize = Size;
        return Skill;
    }

    /** Gives the player a fully active backpack of Width x Height cells. */
    UBagConfigAsset* GiveBackpack(int32 Width, int32 Height)
    {
        // InitializeShape takes no arguments, so the width and height must be set before it runs.
        UShapeAsset* Shape = MakeRooted<UShapeAsset>();
        Shape->ShapeWidth = Width;
        Shape->ShapeHeight = Height;
        Shape->InitializeShape();
        UBagConfigAsset* Designer = MakeRooted<UBagConfigAsset>();
        Designer->BagShapeAsset = Shape;
        RodConfig->CreateFishingRodInventory(nullptr, Designer);
        // CreateFishingRodInventory copies the designer bag, so the placements have to be read
        // from the subsystem's bag and not from Designer.
        return RodConfig->GetPlayerInventory();
    }

    /** Moves with the given draws, which must all be used. */
    void MoveScripted(const UFishingMapNode* Node, const TArray<int32>& Values)
    {
        // Strict mode fails the test on a draw too many and the check after the move on a draw too
        // few; together they pin the exact number of draws a move makes.
        ScriptStrict(Values);
        Map->MoveToNode(Node->NodeID);
        EXPECT_EQ(FRandomSeam::NumScriptedLeft(), 0) << "the move drew fewer values than scripted";
        FRandomSeam::Reset();
    }

    // Asks MoveToAble about every node. After a move this yields the direct connections of the
    // current node, which is narrower than MoveableNodes. The result keeps the order of AllNodes,
    // so the expected lists must be written layer by layer.
    TArray<const UFishingMapNode*> EnterableNodes()
    {
        TArray<const UFishingMapNode*> Result;
        for (const UFishingMapNode* Node : Map->AllNodes)
        {
            if (Map->MoveToAble(Node->NodeID))
            {
                Result.Add(Node);
            }
        }
        return Result;
    }

    // Reads the colour stored in each node. After a move that covers the entered node and
    // everything reachable from it over any number of steps, not just the next layer.
    TArray<const UFishingMapNode*> MoveableNodes() const
    {
        TArray<const UFishingMapNode*> Result;
        for (const UFishingMapNode* Node : Map->AllNodes)
        {
            if (Node->NodeState == EMapNodeState::Moveable)
            {
                Result.Add(Node);
            }
        }
        return Result;
    }

    const FString& PendingTravel() const { return GetEngine()->GetPendingTravelURL(); }
    /** The engine's travel URL for a level opened with an options string: name, "?", then the options. */
    static FString TravelTo(const TCHAR* Level, const TCHAR* Options) { return FString(Level) + TEXT("?") + Options; }
    UFishingMapNode* Boss() const { return NodeAt(3, 0); }

    // Map->MapConfig points at this same object, so a test that edits it after SetUp changes what
    // the next move sees without generating again. The raw pointers hold because MakeRooted keeps
    // the objects rooted until TearDown.
    UMapConfigAsset* Config = nullptr;
    USkillAsset* SkillA = nullptr;
    USkillAsset* SkillB = nullptr;
    UFishingMapStateListener* Listener = nullptr;
    UFishingRodConfigSubsystem* RodConfig = nullptr;
};

/** The walk as first described: every path followed to its end, nodes listed once per path that reaches them. */
void WalkEveryPath(UFishingMapSubSystem* Map, const FGuid& NodeID, TArray<FGuid>& OutNodeIDs)
{
    // The node is added before it is looked up, so the starting node always counts as reached.
    OutNodeIDs.Add(NodeID);
    const UFishingMapNode* Node = Map->GetNode(NodeID);
    if (!Node || Node->ConnectedNodes.IsEmpty())
    {
        return;
    }
    // The connected nodes are added here and again by their own calls. From node 1/0 the list
    // becomes 1/0, 2/0, 2/0, boss, boss. Callers may therefore test membership but not count
    // entries.
    OutNodeIDs.Append(Node->ConnectedNodes);
    for (const FGuid& ConnectedID : Node->ConnectedNodes)
    {
        // Nothing records visited nodes, so the recursion ends only because no path leads back to
        // an earlier node.
        WalkEveryPath(Map, ConnectedID, OutNodeIDs);
    }
}

using FNodeList = TArray<const UFishingMapNode*>;
} // namespace

TEST_F(FishingMapMovement, RightAfterGenerationOnlyLayerZeroCanBeEntered)
{
    EXPECT_EQ(EnterableNodes(), (FNodeList{NodeAt(0, 0), NodeAt(0, 1)}));
}

TEST_F(FishingMapMovement, FromANodeOnlyTheNodesItConnectsToCanBeEntered)
{
    // Node 0/1 is a skill node and there is no backpack here, so its skill finds no room. The
    // position still changes, and that is all this test needs.
    MoveScripted(NodeAt(0, 1), {RawFor(0, 0, 1)});
    EXPECT_EQ(EnterableNodes(), (FNodeList{NodeAt(1, 1), NodeAt(1, 2)}));

    MoveScripted(NodeAt(1, 1), {RawFor(0, 0, 1)});
    EXPECT_EQ(EnterableNodes(), (FNodeList{NodeAt(2, 0), NodeAt(2, 1)}));
}

TEST_F(FishingMapMovement, EnteringRecoloursEveryNodeWithOneBroadcastEachInMapOrder)
{
    // A raw value of 0 picks the first entry of whatever list is drawn from. From 0/0 the paths
    // miss only 0/1 and 1/2, which leaves six of the eight nodes moveable.
    MoveScripted(NodeAt(0, 0), {0});
    EXPECT_EQ(MoveableNodes(),
              (FNodeList{NodeAt(0, 0), NodeAt(1, 0), NodeAt(1, 1), NodeAt(2, 0), NodeAt(2, 1), Boss()}));
    // Must stop the test on a mismatch, since the loop below indexes Heard by the position in
    // AllNodes.
    ASSERT_EQ(Listener->Heard.Num(), Map->AllNodes.Num());
    for (int32 Index = 0; Index < Map->AllNodes.Num(); ++Index)
    {
        EXPECT_EQ(Listener->Heard[Index].NodeID, Map->AllNodes[Index]->NodeID) << Index;
        EXPECT_EQ(Listener->Heard[Index].NewState, Map->AllNodes[Index]->NodeState) << Index;
    }

    // Unchanged nodes are told again; the node left behind is no longer reachable.
    Listener->Heard.Empty();
    MoveScripted(NodeAt(1, 0), {0});
    EXPECT_EQ(Listener->Heard.Num(), Map->AllNodes.Num());
    EXPECT_EQ(MoveableNodes(), (FNodeList{NodeAt(1, 0), NodeAt(2, 0), Boss()}));
    EXPECT_EQ(Map->PlayerPosNodeID, NodeAt(1, 0)->NodeID);
}

// Checks the stored colours against the plain recursive walk on 40 random maps, entering one
// random node in each layer.
TEST_F(FishingMapMovement, ReachableNodesMatchTheWalkAlongEveryPath)
{
    Map->MapConfig = MakeConfig(8, 1, 4);
    for (int32 Seed = 1; Seed <= 40; ++Seed)
    {
        FRandomSeam::Reset();
        // A fixed seed per round makes a failing map repeatable; the failure message prints it.
        FMath::RandInit(Seed);
        Map->GenerateMap();
        for (int32 Layer = 0; Layer < Map->GetLayerCount(); ++Layer)
        {
            const TArray<TObjectPtr<UFishingMapNode>>& Nodes = Map->AllLayers[Layer].Nodes;
            // The node is picked freely and need not be connected to the one entered before, which
            // works because MoveToNode does not enforce MoveToAble.
            const UFishingMapNode* Entered = Nodes[FMath::RandRange(0, Nodes.Num() - 1)];
            Map->MoveToNode(Entered->NodeID);

            TArray<FGuid> Walked;
            WalkEveryPath(Map, Entered->NodeID, Walked);
            for (const UFishingMapNode* Node : Map->AllNodes)
            {
                EXPECT_EQ(Node->NodeState == EMapNodeState::Moveable, Walked.Contains(Node->NodeID))
                    << "seed " << Seed << ", entered layer " << Layer << ", node " << Node->LayerIndex << "/"
                    << Node->IndexInLayer;
            }
        }
    }
}

TEST_F(FishingMapMovement, ABattleNodeOpensTheBattleLevelAgainstTheDrawnFish)
{
    MoveScripted(NodeAt(0, 0), {RawFor(1, 0, 1)});
    // The sub-object part of a fish path is not passed on.
    EXPECT_EQ(PendingTravel(),
              TravelTo(TEXT("Doreve"), TEXT("?enemyConfig=/Game/Data/Fish/Eel.Eel?fromMap=MapSystemTest")));

    // The level name is read at the time of the move, so changing it after generation is enough.
    Config->BattleMapName = FName(TEXT("Arena"));
    MakeLevel(TEXT("Arena"));
    MoveScripted(NodeAt(1, 1), {RawFor(0, 0, 1)});
    EXPECT_EQ(PendingTravel(),
              TravelTo(TEXT("Arena"), TEXT("?enemyConfig=/Game/Data/Fish/Carp.Carp?fromMap=MapSystemTest")));
}

TEST_F(FishingMapMovement, TheBossOpensItsOwnFishAndEndsTheMap)
{
    // The empty script proves that the boss's fish is fixed and not drawn.
    MoveScripted(Boss(), {});
    EXPECT_EQ(PendingTravel(),
              TravelTo(TEXT("Doreve"), TEXT("?enemyConfig=/Game/Data/Fish/Shark.Shark?fromMap=MapSystemTest")));
    // An entered node counts as moveable itself, while MoveToAble looks only at its connections.
    // The boss has none, so one list holds the boss and the other is empty.
    EXPECT_EQ(MoveableNodes(), (FNodeList{Boss()}));
    EXPECT_TRUE(EnterableNodes().IsEmpty());
}

TEST_F(FishingMapMovement, ABossWithoutAConfigurationPathOpensWithAnEmptyEnemyConfig)
{
    // A missing boss path does not stop the travel; the option stays in the URL with nothing after
    // the equals sign.
    Config->BossConfigAsset.Reset();
    MoveScripted(Boss(), {});
    EXPECT_STREQ(*PendingTravel(), *TravelTo(TEXT("Doreve"), TEXT("?enemyConfig=?fromMap=MapSystemTest")));
}

TEST_F(FishingMapMovement, ASkillNodePutsAFreshCopyOfTheDrawnSkillInTheBackpack)
{
    UBagConfigAsset* Backpack = GiveBackpack(6, 4);
    // Set on the source skill only, so finding 3.5 on the placed one shows that property values
    // are carried over into the copy.
    SkillB->CD = 3.5f;

    MoveScripted(NodeAt(0, 1), {RawFor(1, 0, 1)});
    ASSERT_EQ(Backpack->GetSkillCount(), 1);
    const USkillAsset* First = Backpack->PlacedSkills[0].SkillAsset;
    EXPECT_NE(First, SkillB);
    // The copy is created inside the map subsystem, not inside the backpack that lists it.
    EXPECT_EQ(First->GetOuter(), Map);
    EXPECT_EQ(First->SkillSize, ESkillSize::Medium);
    EXPECT_EQ(First->CD, 3.5f);
    EXPECT_TRUE(PendingTravel().IsEmpty()) << "a skill node opens no level";

    // Each entry draws again.
    MoveScripted(NodeAt(0, 1), {RawFor(0, 0, 1)});
    ASSERT_EQ(Backpack->GetSkillCount(), 2);
    EXPECT_EQ(Backpack->PlacedSkills[1].SkillAsset->SkillSize, ESkillSize::Small);
    EXPECT_NE(Backpack->PlacedSkills[1].SkillAsset, SkillA);
}

TEST_F(FishingMapMovement, ASkillThatFindsNoRoomIsOnlyLoggedAndTheMoveStands)
{
    // Covers two causes that end in the same message: no backpack at all, and a backpack that is
    // full.
    Log().Clear();
    MoveScripted(NodeAt(0, 1), {0});
    EXPECT_TRUE(Log().Contains(TEXT("LogTemp: Error: 道具节点添加道具失败，背包没有多余位置"))) << "no backpack yet";

    // A small skill takes 2 x 2 cells and both draws pick SkillA, so the first entry fills this
    // bag and the second must fail. Comparing the whole log then shows that the first entry logged
    // nothing.
    UBagConfigAsset* Backpack = GiveBackpack(2, 2);
    Log().Clear();
    MoveScripted(NodeAt(0, 1), {0});
    MoveScripted(NodeAt(0, 1), {0});
    EXPECT_EQ(Backpack->GetSkillCount(), 1);
    EXPECT_EQ(Log().Lines(), TArray<FString>{TEXT("LogTemp: Error: 道具节点添加道具失败，背包没有多余位置")});
    EXPECT_EQ(Map->PlayerPosNodeID, NodeAt(0, 1)->NodeID);
}

TEST_F(FishingMapMovement, AMoveThatMoveToAbleRefusesStillMoves)
{
    // No move has been made, so only layer 0 is open and a node in layer 2 is refused. MoveToNode
    // goes there regardless: callers that want the rule kept must ask MoveToAble first.
    ASSERT_FALSE(Map->MoveToAble(NodeAt(2, 1)->NodeID));
    GiveBackpack(6, 4);
    MoveScripted(NodeAt(2, 1), {0});
    EXPECT_EQ(Map->PlayerPosNodeID, NodeAt(2, 1)->NodeID);
    EXPECT_EQ(MoveableNodes(), (FNodeList{NodeAt(2, 1), Boss()}));
    EXPECT_EQ(EnterableNodes(), (FNodeList{Boss()}));
    EXPECT_EQ(RodConfig->GetPlayerInventory()->GetSkillCount(), 1);
}

TEST_F(FishingMapMovement, AnIdThatNamesNoNodeChangesNothing)
{
    MoveScripted(NodeAt(0, 0), {0});
    // Uses up the travel requested by the first move. Otherwise the later check for an empty URL
    // could not tell an old request from a new one.
    Tick(); // the battle level opens; the map lives on in the game instance
    // The test keeps using Map after the level change, so it must stop if the subsystem was
    // replaced.
    ASSERT_EQ(GetGameInstance()->GetSubsystem<UFishingMapSubSystem>(), Map);
    ASSERT_TRUE(PendingTravel().IsEmpty());
    TArray<EMapNodeState> StatesBefore;
    for (const UFishingMapNode* Node : Map->AllNodes)
    {
        StatesBefore.Add(Node->NodeState);
    }
    Listener->Heard.Empty();
    Log().Clear();
    const FGuid Stranger = FGuid::NewGuid();

    // Scripted by hand because MoveScripted needs a node, and this ID has none. With no values
    // scripted, any draw fails the test.
    ScriptStrict({});
    Map->MoveToNode(Stranger);

    EXPECT_EQ(Map->PlayerPosNodeID, NodeAt(0, 0)->NodeID);
    for (int32 Index = 0; Index < Map->AllNodes.Num(); ++Index)
    {
        EXPECT_EQ(Map->AllNodes[Index]->NodeState, StatesBefore[Index]);
    }
    EXPECT_TRUE(Listener->Heard.IsEmpty());
    EXPECT_TRUE(PendingTravel().IsEmpty());
    EXPECT_EQ(Log().Lines(),
              TArray<FString>{FString::Printf(TEXT("LogTemp: Error: 移动失败：节点 %s 不存在"), *Stranger.ToString())});

    // With a current node an unknown target is simply not connected; without one it is reported.
    Log().Clear();
    EXPECT_FALSE(Map->MoveToAble(Stranger));
    EXPECT_EQ(Log().Num(), 0);
    // Clears the current node, so MoveToAble has to look the target up itself and logs an error
    // when that fails.
    Map->PlayerPosNodeID = FGuid();
    EXPECT_FALSE(Map->MoveToAble(Stranger));
    EXPECT_TRUE(Log().Contains(TEXT("LogTemp: Error: MoveToAble：节点 ")));
}

TEST_F(FishingMapMovement, EmptyFishOrSkillListsOpenNothingAndSayWhy)
{
    // One node whose content list is empty. Layer and Index choose the node, and Cause is the part
    // of the log message that must name the empty list.
    struct FCase
    {
        const TCHAR* Name;
        int32 Layer;
        int32 Index;
        const TCHAR* Cause;
    };
    const FCase Cases[] = {
        {TEXT("battle node without fish"), 0, 0, TEXT("FishConfigAssets 为空")},
        {TEXT("skill node without skills"), 0, 1, TEXT("RandomSkills 为空")},
    };
    // With a roomy backpack in place, a missing skill cannot be put down to lack of space.
    UBagConfigAsset* Backpack = GiveBackpack(6, 4);
    Config->FishConfigAssets.Empty();
    Config->RandomSkills.Empty();
    for (const FCase& Case : Cases)
    {
        Log().Clear();
        // An empty list must be noticed before drawing, since there is no valid index to draw;
        // strict mode with no values checks that.
        ScriptStrict({});
        Map->MoveToNode(NodeAt(Case.Layer, Case.Index)->NodeID);

        EXPECT_EQ(Map->PlayerPosNodeID, NodeAt(Case.Layer, Case.Index)->NodeID) << Case.Name;
        EXPECT_TRUE(PendingTravel().IsEmpty()) << Case.Name;
        EXPECT_EQ(Backpack->GetSkillCount(), 0) << Case.Name;
        // Entries()[0] is read next, so an empty log has to end the test here.
        ASSERT_EQ(Log().Num(), 1) << Case.Name;
        EXPECT_EQ(Log().Entries()[0].Verbosity, ELogVerbosity::Error) << Case.Name;
        EXPECT_TRUE(Log().Entries()[0].Message.Contains(Case.Cause)) << Case.Name;
    }

    // An empty slot in the skill list is named as such rather than blamed on the backpack.
    Config->RandomSkills = {nullptr};
    Log().Clear();
    MoveScripted(NodeAt(0, 1), {0});
    EXPECT_TRUE(Log().Contains(TEXT("RandomSkills 第 0 项没有技能")));
    EXPECT_EQ(Backpack->GetSkillCount(), 0);
}

TEST_F(FishingMapMovement, WithoutAMapConfigTheMoveStandsAndNothingOpens)
{
    // Removed only after generation, so the nodes still exist. Position and broadcasts do not
    // depend on the configuration, but opening the content does.
    Map->MapConfig = nullptr;
    Log().Clear();
    MoveScripted(NodeAt(0, 0), {});

    EXPECT_EQ(Map->PlayerPosNodeID, NodeAt(0, 0)->NodeID);
    EXPECT_EQ(Listener->Heard.Num(), Map->AllNodes.Num());
    EXPECT_TRUE(PendingTravel().IsEmpty());
    EXPECT_TRUE(Log().Contains(TEXT("LogTemp: Error: 打开节点内容失败：没有设置地图配置 MapConfig")));
}

TEST_F(FishingMapMovement, AHandlerThatClearsTheMapDoesNotCutTheBroadcastShort)
{
    // The handler empties the map during the first broadcast, while the move is still going
    // through its nodes. All eight broadcasts must still arrive, which fails if the loop reads the
    // live node array.
    UFishingMapStateListener* Clearer = MakeRooted<UFishingMapStateListener>();
    // Drops the binding made in SetUp, so that Clearer is bound ahead of Listener and Listener is
    // not bound twice.
    Map->OnNodeStateChange.Clear();
    Map->OnNodeStateChange.AddDynamic(Clearer, &UFishingMapStateListener::OnNodeStateChange);
    Map->OnNodeStateChange.AddDynamic(Listener, &UFishingMapStateListener::OnNodeStateChange);
    // Taken before the move, because AllNodes no longer has these entries afterwards.
    const int32 NodeCount = Map->AllNodes.Num();
    Clearer->OnHeard = [this] { Map->ClearMap(); };

    // The scripted value must still be used, so the battle node draws its fish even though the map
    // has been cleared by then.
    MoveScripted(NodeAt(0, 0), {0});

    EXPECT_EQ(Listener->Heard.Num(), NodeCount);
    EXPECT_EQ(Map->GetLayerCount(), 0);
}
