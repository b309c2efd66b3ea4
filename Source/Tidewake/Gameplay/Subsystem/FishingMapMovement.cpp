// Moving over the map: which node may be entered, recolouring the nodes after a move, and opening the entered
// node's content (a battle level with its options, or a skill for the backpack).
#include "Gameplay/Subsystem/FishingMapSubSystem.h"

#include "Engine/GameInstance.h"
#include "Gameplay/Subsystem/FishingRodConfigSubsystem.h"
#include "Math/UnrealMathUtility.h"
#include "Utils/FishFunctionLibrary.h"

namespace
{
const TCHAR* const EnemyConfigOption = TEXT("enemyConfig");
const TCHAR* const FromMapOption = TEXT("fromMap");
const TCHAR* const FromMapValue = TEXT("MapSystemTest");

/** A fish configuration's path as the battle level reads it; a sub-object part is left out. */
FString ToOptionValue(const FSoftObjectPath& Path)
{
    const FTopLevelAssetPath& AssetPath = Path.GetAssetPath();
    return AssetPath.GetPackageName().IsNone() ? FString() : AssetPath.ToString();
}
} // namespace

bool UFishingMapSubSystem::MoveToAble(FGuid TargetNodeID)
{
    const UFishingMapNode* Current = GetNode(PlayerPosNodeID);
    const UFishingMapNode* Target = GetNode(TargetNodeID);
    if (!Current)
    {
        if (!Target)
        {
            UE_LOG(LogTemp, Error, TEXT("MoveToAble：节点 %s 不存在"), *TargetNodeID.ToString());
            return false;
        }
        return Target->NodeState == EMapNodeState::Moveable;
    }
    for (const FSimpleConnection& Connection : AllConnections)
    {
        if (Connection.FromNodeID == PlayerPosNodeID && Connection.ToNodeID == TargetNodeID)
        {
            return true;
        }
    }
    return false;
}

void UFishingMapSubSystem::MoveToNode(FGuid NodeID)
{
    UFishingMapNode* Entered = GetNode(NodeID);
    if (!Entered)
    {
        UE_LOG(LogTemp, Error, TEXT("移动失败：节点 %s 不存在"), *NodeID.ToString());
        return;
    }
    PlayerPosNodeID = NodeID;

    // Reachable nodes are marked with this move's serial, in a list parallel to AllNodes.
    TArray<FGuid> ReachableList;
    GetAllConnectedNodes(NodeID, ReachableList);

    // A handler may regenerate the map, clear it or move again; the nodes of this move are still told the state
    // found now. The lists are kept between moves (a nested move makes its own), so a move does not allocate them.
    FMoveScratch NestedScratch;
    const bool bNested = bMoveScratchInUse;
    FMoveScratch& Scratch = bNested ? NestedScratch : MoveScratch;
    bMoveScratchInUse = true;
    Scratch.Nodes.Reset();
    Scratch.Nodes.Append(AllNodes);
    Scratch.bReachable.SetNumUninitialized(Scratch.Nodes.Num(), EAllowShrinking::No);
    for (int32 Index = 0; Index < Scratch.Nodes.Num(); ++Index)
    {
        Scratch.bReachable[Index] = ReachedByMove.IsValidIndex(Index) && ReachedByMove[Index] == MoveSerial;
    }
    for (int32 Index = 0; Index < Scratch.Nodes.Num(); ++Index)
    {
        UFishingMapNode* Node = Scratch.Nodes[Index];
        Node->NodeState = Scratch.bReachable[Index] ? EMapNodeState::Moveable : EMapNodeState::Immovable;
        OnNodeStateChange.Broadcast(Node->NodeID, Node->NodeState);
    }
    Scratch.Nodes.Reset();
    bMoveScratchInUse = bNested;

    OpenNodeContent(*Entered);
}

void UFishingMapSubSystem::GetAllConnectedNodes(FGuid NodeID, TArray<FGuid>& OutNodeIDs)
{
    // Connections only lead to the next layer, but paths still fan out and meet again: each node is expanded
    // once, which keeps the walk linear in nodes and connections. Positions reached are marked with a new move
    // serial instead of being kept in a set.
    ReachedByMove.SetNumZeroed(AllNodes.Num(), EAllowShrinking::No);
    const uint32 ThisMove = ++MoveSerial;
    TSet<FGuid> UnknownIDs;
    auto Reach = [&](const FGuid& ID)
    {
        const int32 Index = FindNodeIndex(ID);
        if (Index == INDEX_NONE)
        {
            // No node has it: listed once, never expanded.
            if (!UnknownIDs.Contains(ID))
            {
                UnknownIDs.Add(ID);
                OutNodeIDs.Add(ID);
            }
            return;
        }
        if (ReachedByMove[Index] != ThisMove)
        {
            ReachedByMove[Index] = ThisMove;
            OutNodeIDs.Add(ID);
        }
    };
    const int32 FirstNew = OutNodeIDs.Num();
    Reach(NodeID);
    for (int32 Next = FirstNew; Next < OutNodeIDs.Num(); ++Next)
    {
        const int32 Index = FindNodeIndex(OutNodeIDs[Next]);
        if (Index == INDEX_NONE)
        {
            continue;
        }
        for (const FGuid& ConnectedID : AllNodes[Index]->ConnectedNodes)
        {
            Reach(ConnectedID);
        }
    }
}

void UFishingMapSubSystem::OpenNodeContent(const UFishingMapNode& Node)
{
    if (!MapConfig)
    {
        UE_LOG(LogTemp, Error, TEXT("打开节点内容失败：没有设置地图配置 MapConfig"));
        return;
    }
    switch (Node.NodeType)
    {
    case EMapNodeType::Battle:
    {
        const int32 FishCount = MapConfig->FishConfigAssets.Num();
        if (FishCount == 0)
        {
            UE_LOG(LogTemp, Error, TEXT("战斗节点打开失败：普通怪物节点的配置信息 FishConfigAssets 为空"));
            return;
        }
        OpenBattleLevel(MapConfig->FishConfigAssets[FMath::RandRange(0, FishCount - 1)]);
        break;
    }
    case EMapNodeType::Boss:
        OpenBattleLevel(MapConfig->BossConfigAsset);
        break;
    case EMapNodeType::Skill:
        GrantRandomSkill();
        break;
    }
}

void UFishingMapSubSystem::OpenBattleLevel(const FSoftObjectPath& EnemyConfig)
{
    TMap<FString, FString> Options;
    Options.Add(EnemyConfigOption, ToOptionValue(EnemyConfig));
    Options.Add(FromMapOption, FromMapValue);
    UFishFunctionLibrary::OpenLevelWithOptions(this, MapConfig->BattleMapName, Options);
}

void UFishingMapSubSystem::GrantRandomSkill()
{
    UGameInstance* GameInstance = GetGameInstance();
    if (!GameInstance)
    {
        return;
    }
    UFishingRodConfigSubsystem* RodConfig = GameInstance->GetSubsystem<UFishingRodConfigSubsystem>();
    if (!RodConfig)
    {
        UE_LOG(LogTemp, Error, TEXT("道具节点添加道具失败：没有找到 FishingRodConfigSubsystem"));
        return;
    }
    const int32 SkillCount = MapConfig->RandomSkills.Num();
    if (SkillCount == 0)
    {
        UE_LOG(LogTemp, Error, TEXT("道具节点添加道具失败：道具节点提供的技能 RandomSkills 为空"));
        return;
    }
    const int32 SkillIndex = FMath::RandRange(0, SkillCount - 1);
    const USkillAsset* Skill = MapConfig->RandomSkills[SkillIndex];
    if (!Skill)
    {
        UE_LOG(LogTemp, Error, TEXT("道具节点添加道具失败：RandomSkills 第 %d 项没有技能"), SkillIndex);
        return;
    }
    // The copy is the player's own: battles rewrite CD and Speed on the asset a runtime skill refers to.
    USkillAsset* Copy = DuplicateObject(Skill, this);
    if (!RodConfig->AddSkillToPlayerInventory(Copy))
    {
        UE_LOG(LogTemp, Error, TEXT("道具节点添加道具失败，背包没有多余位置"));
    }
}
