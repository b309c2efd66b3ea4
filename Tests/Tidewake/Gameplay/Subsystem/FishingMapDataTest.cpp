// The node map's data model: new nodes and configurations, the node type draw, the editor-facing reflection data,
// and the lookups of an empty or cleared map.
#include "FishingMapTestFixture.h"

#include "Editor/AssetEditing.h"
#include "UObject/GarbageCollection.h"

namespace
{
// Checks the map's data model apart from the details of generation: default values, the node type
// draw, the reflection data that editor and Blueprints see, and the lookups before, during and
// after a map exists. The tests work on the fixture's Map, giving it a configuration, generating,
// then reading nodes back by id or position. The reflection tests need no generated map and
// compare tables of expected text and flags with the class descriptions. The last tests follow
// node lifetime, where the map's arrays are what keeps nodes from garbage collection.
class FishingMapData : public FFishingMapTest
{
};

// One row of the type draw table: the raw random value fed in and the node type it must give.
struct FNodeTypeDraw
{
    int32 Raw;
    EMapNodeType Expected;
};

const FProperty* FindProperty(const UStruct* Type, const TCHAR* Name)
{
    // EXPECT is used because the fatal ASSERT form needs a void function; a missing name is
    // reported here and null goes back to the caller.
    const FProperty* Property = Type->FindPropertyByName(FName(Name));
    EXPECT_NE(Property, nullptr) << Name;
    return Property;
}
} // namespace

TEST_F(FishingMapData, NewNodesAreMoveableBattleNodesAtTheOriginWithDistinctIds)
{
    const UFishingMapNode* First = MakeRooted<UFishingMapNode>();
    const UFishingMapNode* Second = MakeRooted<UFishingMapNode>();

    // A node gets its id on creation, before it belongs to a map, so the lookups never depend on a
    // later step to assign one.
    EXPECT_TRUE(First->NodeID.IsValid());
    EXPECT_NE(First->NodeID, Second->NodeID);
    EXPECT_EQ(First->NodeType, EMapNodeType::Battle);
    EXPECT_EQ(First->NodeState, EMapNodeState::Moveable);
    EXPECT_EQ(First->LayerIndex, 0);
    EXPECT_EQ(First->IndexInLayer, 0);
    EXPECT_EQ(First->Position, FVector2D(0.0, 0.0));
    EXPECT_TRUE(First->ConnectedNodes.IsEmpty());
}

TEST_F(FishingMapData, RandomNodeTypeDrawsOnceAndNeverGivesTheBoss)
{
    // 16383 puts u x 2 just below 1; 32767 gives u = 1, which the draw clamps to the top value.
    const FNodeTypeDraw Cases[] = {
        {0, EMapNodeType::Battle},
        {16383, EMapNodeType::Battle},
        {16384, EMapNodeType::Skill},
        {32767, EMapNodeType::Skill},
    };
    UFishingMapNode* Node = MakeRooted<UFishingMapNode>();
    for (const FNodeTypeDraw& Case : Cases)
    {
        // One scripted value per case. Raw 16383 gives 16383 / 32767 x 2 = 0.99997, which
        // truncates to 0 for Battle; 16384 gives 1.00003, hence 1 for Skill.
        ScriptStrict({Case.Raw});
        // Starting from Boss, a type the draw cannot give, shows that the call really overwrites
        // the old value.
        Node->NodeType = EMapNodeType::Boss;
        Node->RandomNodeType();
        EXPECT_EQ(Node->NodeType, Case.Expected) << "raw " << Case.Raw;
        // The number of draws matters as much as the result: an extra one would shift each later
        // value in the scripted generation tests.
        EXPECT_EQ(FRandomSeam::NumDrawn(), 1) << "raw " << Case.Raw;
    }
}

TEST_F(FishingMapData, NewConfigurationHoldsTheDesignersStartingValues)
{
    const UMapConfigAsset* Config = MakeRooted<UMapConfigAsset>();
    EXPECT_EQ(Config->Layer_MinNodes, 1);
    EXPECT_EQ(Config->Layer_MaxNodes, 4);
    EXPECT_EQ(Config->TotalLayers, 4);
    EXPECT_EQ(Config->NodeOffsetX, 100);
    EXPECT_EQ(Config->NodeOffsetY, 300);
    EXPECT_EQ(Config->BattleMapName, FName(TEXT("Doreve")));
    EXPECT_TRUE(Config->RandomSkills.IsEmpty());
    EXPECT_TRUE(Config->BossConfigAsset.IsNull());
    EXPECT_TRUE(Config->FishConfigAssets.IsEmpty());
}

TEST_F(FishingMapData, EditorRaisesTotalLayersToTwoAndLeavesTheOtherNumbersAlone)
{
    UMapConfigAsset* Config = MakeRooted<UMapConfigAsset>();
    // The value goes in as text through the editing path, where the minimum applies; 1 is raised
    // to 2 and the call still succeeds.
    ASSERT_TRUE(FAssetEditing::SetPropertyValue(Config, TEXT("TotalLayers"), TEXT("1")));
    EXPECT_EQ(Config->TotalLayers, 2);
    // No minimum is attached to this field, so a negative number is stored as typed. Generation is
    // what refuses it when a map needs ordinary layers.
    ASSERT_TRUE(FAssetEditing::SetPropertyValue(Config, TEXT("Layer_MinNodes"), TEXT("-3")));
    EXPECT_EQ(Config->Layer_MinNodes, -3);
    // A negative spacing is legal and simply mirrors the layout.
    ASSERT_TRUE(FAssetEditing::SetPropertyValue(Config, TEXT("NodeOffsetX"), TEXT("-40")));
    EXPECT_EQ(Config->NodeOffsetX, -40);
}

TEST_F(FishingMapData, EditorTextNamesEveryFieldInChinese)
{
    // One expected row: the class that owns the property, the property's name, and the two
    // metadata strings it must carry.
    struct FExpectedText
    {
        const UStruct* Owner;
        const TCHAR* Property;
        const TCHAR* Category;
        const TCHAR* ToolTip;
    };
    const UClass* Config = UMapConfigAsset::StaticClass();
    const UClass* Node = UFishingMapNode::StaticClass();
    const UClass* Subsystem = UFishingMapSubSystem::StaticClass();
    // The tooltips are compared letter for letter, so changing a field's description means
    // changing its row here as well.
    const FExpectedText Cases[] = {
        {Config, TEXT("Layer_MinNodes"), TEXT("Layer"), TEXT("每层最少节点数")},
        {Config, TEXT("Layer_MaxNodes"), TEXT("Layer"), TEXT("每层最多节点数")},
        {Config, TEXT("TotalLayers"), TEXT("MapConfig"), TEXT("总层数")},
        {Config, TEXT("NodeOffsetX"), TEXT("MapConfig"), TEXT("节点水平间距")},
        {Config, TEXT("NodeOffsetY"), TEXT("MapConfig"), TEXT("节点垂直间距")},
        {Config, TEXT("BattleMapName"), TEXT("MapConfig"), TEXT("战斗节点名称")},
        {Config, TEXT("RandomSkills"), TEXT("MapConfig"), TEXT("道具节点提供的技能")},
        {Config, TEXT("BossConfigAsset"), TEXT("MapConfig"), TEXT("Boss的配置信息")},
        {Config, TEXT("FishConfigAssets"), TEXT("MapConfig"), TEXT("普通怪物节点的配置信息")},
        {Node, TEXT("NodeID"), TEXT("FishingMapNode"), TEXT("节点ID")},
        {Node, TEXT("NodeType"), TEXT("FishingMapNode"), TEXT("节点类型")},
        {Node, TEXT("NodeState"), TEXT("FishingMapNode"), TEXT("节点状态")},
        {Node, TEXT("LayerIndex"), TEXT("FishingMapNode"), TEXT("层级索引")},
        {Node, TEXT("IndexInLayer"), TEXT("FishingMapNode"), TEXT("在层内的索引")},
        {Node, TEXT("ConnectedNodes"), TEXT("FishingMapNode"), TEXT("连接的下层节点ID")},
        {Node, TEXT("Position"), TEXT("FishingMapNode"), TEXT("节点位置")},
        {Subsystem, TEXT("MapConfig"), TEXT("FishingMapSubSystem"), TEXT("地图配置")},
        {Subsystem, TEXT("AllNodes"), TEXT("FishingMapSubSystem"), TEXT("所有节点")},
        {Subsystem, TEXT("AllConnections"), TEXT("FishingMapSubSystem"), TEXT("所有连线")},
        {Subsystem, TEXT("AllLayers"), TEXT("FishingMapSubSystem"), TEXT("按层级组织的节点")},
    };
    for (const FExpectedText& Case : Cases)
    {
        const FProperty* Property = FindProperty(Case.Owner, Case.Property);
        // Stops the test at a missing property, since the next lines read through the pointer.
        ASSERT_NE(Property, nullptr);
        EXPECT_EQ(Property->GetMetaData(TEXT("Category")), Case.Category) << Case.Property;
        EXPECT_EQ(Property->GetMetaData(TEXT("ToolTip")), Case.ToolTip) << Case.Property;
    }

    // Classes and structs carry a tooltip of their own, separate from those of their fields.
    EXPECT_EQ(Subsystem->GetMetaData(TEXT("ToolTip")), TEXT("简化的地图生成系统"));
    EXPECT_EQ(Node->GetMetaData(TEXT("ToolTip")), TEXT("简化的地图节点"));
    EXPECT_EQ(FSimpleConnection::StaticStruct()->GetMetaData(TEXT("ToolTip")), TEXT("连线"));
    EXPECT_EQ(FMapLayer::StaticStruct()->GetMetaData(TEXT("ToolTip")), TEXT("地图层"));

    // Display names are looked up by enum value, so these checks do not depend on the order in
    // which the enumerators are declared.
    const UEnum* NodeType = StaticEnum<EMapNodeType>();
    EXPECT_EQ(NodeType->GetDisplayNameTextByValue(int64(EMapNodeType::Battle)).ToString(), TEXT("战斗"));
    EXPECT_EQ(NodeType->GetDisplayNameTextByValue(int64(EMapNodeType::Skill)).ToString(), TEXT("技能道具"));
    EXPECT_EQ(NodeType->GetDisplayNameTextByValue(int64(EMapNodeType::Boss)).ToString(), TEXT("关底Boss"));
    const UEnum* NodeState = StaticEnum<EMapNodeState>();
    EXPECT_EQ(NodeState->GetDisplayNameTextByValue(int64(EMapNodeState::Moveable)).ToString(), TEXT("可移动到"));
    EXPECT_EQ(NodeState->GetDisplayNameTextByValue(int64(EMapNodeState::Immovable)).ToString(), TEXT("不可移动到"));
}

TEST_F(FishingMapData, EditorMetadataLimitsOnlyTotalLayersAndTheFishPicker)
{
    const UClass* Config = UMapConfigAsset::StaticClass();
    for (const FProperty* Property : Config->GetOwnProperties())
    {
        // Comparing the two booleans checks both directions at once: TotalLayers must have a
        // minimum, and a minimum on another field of the class fails too.
        EXPECT_EQ(Property->HasMetaData(TEXT("ClampMin")), Property->GetFName() == FName(TEXT("TotalLayers")))
            << *Property->GetName();
    }
    EXPECT_EQ(FindProperty(Config, TEXT("TotalLayers"))->GetMetaData(TEXT("ClampMin")), TEXT("2"));
    // These are soft paths, which could name an asset of another class; the metadata narrows the
    // editor's picker to fish configurations.
    EXPECT_EQ(FindProperty(Config, TEXT("BossConfigAsset"))->GetMetaData(TEXT("AllowedClasses")),
              TEXT("FishInfoConfigAsset"));
    EXPECT_EQ(FindProperty(Config, TEXT("FishConfigAssets"))->GetMetaData(TEXT("AllowedClasses")),
              TEXT("FishInfoConfigAsset"));

    // Designers edit configurations and nodes anywhere, and Blueprints may write every field of them.
    const UClass* Subsystem = UFishingMapSubSystem::StaticClass();
    // MapConfig is the one subsystem property in this list; the loops below add the
    // configuration's and the node's own properties, so a newly added field is checked without
    // touching the test.
    TArray<const FProperty*> Editable = {FindProperty(Subsystem, TEXT("MapConfig"))};
    // The cast gives both list elements the same pointer type, which the braced list needs to be
    // deduced.
    for (const UClass* Owner : {Config, static_cast<const UClass*>(UFishingMapNode::StaticClass())})
    {
        for (const FProperty* Property : Owner->GetOwnProperties())
        {
            Editable.Add(Property);
        }
    }
    for (const FProperty* Property : Editable)
    {
        // Both flags are required together: visible in the editor's details and visible to
        // Blueprints. The next check rules out read-only access.
        EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible)) << *Property->GetName();
        EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_BlueprintReadOnly)) << *Property->GetName();
    }

    // Blueprints read the map but never edit it; only the player position is theirs to write.
    EXPECT_TRUE(FindProperty(Subsystem, TEXT("AllNodes"))->HasAnyPropertyFlags(CPF_BlueprintReadOnly));
    EXPECT_FALSE(FindProperty(Subsystem, TEXT("AllNodes"))->HasAnyPropertyFlags(CPF_Edit));
    EXPECT_TRUE(FindProperty(Subsystem, TEXT("OnNodeStateChange"))->HasAnyPropertyFlags(CPF_BlueprintAssignable));
    const FProperty* PlayerPos = FindProperty(Subsystem, TEXT("PlayerPosNodeID"));
    EXPECT_TRUE(PlayerPos->HasAnyPropertyFlags(CPF_BlueprintVisible));
    // Without the read-only flag Blueprints can write the position, and without the edit flag it
    // does not appear in the details panel.
    EXPECT_FALSE(PlayerPos->HasAnyPropertyFlags(CPF_BlueprintReadOnly | CPF_Edit));

    // One expected Blueprint function: whether it is a pure node, whether it is const, and its
    // tooltip, where empty text means none.
    struct FExpectedFunction
    {
        const TCHAR* Name;
        bool bPure;
        bool bConst;
        const TCHAR* ToolTip;
    };
    // Pure and const are listed separately because they differ: GetNode and MoveToAble are pure to
    // Blueprints without being const, while GetNodeAtLayerIndex is both.
    const FExpectedFunction Functions[] = {
        {TEXT("GenerateMap"), false, false, TEXT("生成地图")},
        {TEXT("ClearMap"), false, false, TEXT("清空地图")},
        {TEXT("GetNode"), true, false, TEXT("")},
        {TEXT("GetNodeAtLayerIndex"), true, true, TEXT("")},
        {TEXT("MoveToAble"), true, false, TEXT("")},
        {TEXT("MoveToNode"), false, false, TEXT("")},
    };
    for (const FExpectedFunction& Expected : Functions)
    {
        const UFunction* Function = Subsystem->FindFunctionByName(FName(Expected.Name));
        ASSERT_NE(Function, nullptr) << Expected.Name;
        EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable)) << Expected.Name;
        EXPECT_EQ(Function->HasAnyFunctionFlags(FUNC_BlueprintPure), Expected.bPure) << Expected.Name;
        EXPECT_EQ(Function->HasAnyFunctionFlags(FUNC_Const), Expected.bConst) << Expected.Name;
        EXPECT_EQ(Function->GetMetaData(TEXT("Category")), TEXT("FishingMap")) << Expected.Name;
        EXPECT_EQ(Function->GetMetaData(TEXT("ToolTip")), Expected.ToolTip) << Expected.Name;
    }
    // These functions exist in C++ only. Null from the reflection lookup shows that Blueprints
    // cannot call them.
    for (const TCHAR* Native :
         {TEXT("GenerateMapWithConfig"), TEXT("GetLayerCount"), TEXT("GenerateNodes"), TEXT("GetAllConnectedNodes")})
    {
        EXPECT_EQ(Subsystem->FindFunctionByName(FName(Native)), nullptr) << Native;
    }
}

TEST_F(FishingMapData, AnUngeneratedMapFindsNothing)
{
    EXPECT_EQ(Map->GetLayerCount(), 0);
    EXPECT_EQ(Map->GetNode(FGuid()), nullptr);
    // INDEX_NONE rather than 0 is needed for "not found", because 0 is the valid index of a
    // layer's first node.
    EXPECT_EQ(Map->GetNodeAtLayerIndex(FGuid()), INDEX_NONE);
    EXPECT_EQ(Map->MapConfig, nullptr);
    EXPECT_FALSE(Map->PlayerPosNodeID.IsValid());
}

TEST_F(FishingMapData, ClearMapForgetsTheNodesButKeepsConfigPositionAndBindings)
{
    // Three layers with exactly two nodes in each ordinary one: 2 + 2 + 1 boss, so NodeAt(1, 1) is
    // sure to exist.
    UMapConfigAsset* Config = MakeConfig(3, 2, 2);
    Map->MapConfig = Config;
    Map->GenerateMap();
    UFishingMapNode* Held = NodeAt(1, 1);
    // Rooting keeps this node alive after the map lets go of it, so its fields can still be read
    // below.
    Held->AddToRoot();
    Rooted.Add(Held);
    const FGuid HeldID = Held->NodeID;
    Map->PlayerPosNodeID = NodeAt(0, 0)->NodeID;
    const FGuid PlayerPos = Map->PlayerPosNodeID;
    UFishingMapStateListener* Listener = MakeRooted<UFishingMapStateListener>();
    Map->OnNodeStateChange.AddDynamic(Listener, &UFishingMapStateListener::OnNodeStateChange);

    Map->ClearMap();

    EXPECT_EQ(Map->GetLayerCount(), 0);
    EXPECT_TRUE(Map->AllNodes.IsEmpty());
    EXPECT_TRUE(Map->AllConnections.IsEmpty());
    EXPECT_EQ(Map->GetNode(HeldID), nullptr);
    EXPECT_EQ(Map->GetNodeAtLayerIndex(HeldID), INDEX_NONE);
    // Clearing drops the map's references but does not reset the nodes themselves; a holder still
    // sees the old id and indices.
    EXPECT_EQ(Held->NodeID, HeldID);
    EXPECT_EQ(Held->LayerIndex, 1);
    EXPECT_EQ(Held->IndexInLayer, 1);
    EXPECT_EQ(Map->MapConfig, Config);
    // The position survives although its node is gone, so until it is set again it names nothing
    // on the map.
    EXPECT_EQ(Map->PlayerPosNodeID, PlayerPos);
    EXPECT_EQ(Map->OnNodeStateChange.NumBindings(), 1);
    // Clearing is not a state change of the nodes, so listeners hear nothing.
    EXPECT_TRUE(Listener->Heard.IsEmpty());

    // Clearing an already empty map must be harmless.
    Map->ClearMap();
    EXPECT_EQ(Map->GetLayerCount(), 0);
}

TEST_F(FishingMapData, LookupsFindGeneratedNodesByIdAndIndexWithinTheirLayer)
{
    // Equal limits fix the size at 3 + 3 + 3 + 1 = 10 nodes whatever the random draws give.
    Map->MapConfig = MakeConfig(4, 3, 3);
    Map->GenerateMap();
    ASSERT_EQ(Map->GetLayerCount(), 4);
    for (const UFishingMapNode* Node : Map->AllNodes)
    {
        EXPECT_EQ(Map->GetNode(Node->NodeID), Node);
        // The result is the index inside the node's layer, not in AllNodes: the second node of
        // layer 1 sits at 4 in AllNodes but gives 1 here.
        EXPECT_EQ(Map->GetNodeAtLayerIndex(Node->NodeID), Node->IndexInLayer);
    }
    // A valid id that belongs to no node must give null, just as an invalid one does.
    EXPECT_EQ(Map->GetNode(FGuid::NewGuid()), nullptr);
}

TEST_F(FishingMapData, NodesNoLongerOnTheMapAreCollected)
{
    Map->MapConfig = MakeConfig(3, 2, 2);
    Map->GenerateMap();
    // A weak pointer observes the node without keeping it alive, which a strong reference here
    // would do and so spoil the test.
    const TWeakObjectPtr<UFishingMapNode> Node = NodeAt(0, 0);
    // Being a node's outer does not keep the node alive, since that reference runs from node to
    // map; only the arrays do.
    EXPECT_EQ(Node->GetOuter(), Map);

    CollectGarbage();
    EXPECT_TRUE(Node.IsValid()) << "the map's own arrays keep its nodes";

    Map->ClearMap();
    // The node disappears at the collection, not at ClearMap, so the pointer is checked only after
    // this call.
    CollectGarbage();
    EXPECT_FALSE(Node.IsValid());
}
