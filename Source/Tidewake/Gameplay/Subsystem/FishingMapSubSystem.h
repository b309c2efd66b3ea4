// The node map, held by the game instance so it survives level travel.
//  - owns the map's nodes, their connections and their organisation by layer;
//  - generates a new map from a UMapConfigAsset (FishingMapGeneration.cpp);
//  - moves the player from node to node, recolours the nodes reachable from there and opens the entered
//    node's battle or grants its skill (FishingMapMovement.cpp).
// The map is never saved.
#pragma once

#include "CoreMinimal.h"
#include "DataAsset/MapConfigAsset.h"
#include "Definations.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "UObject/Object.h"
#include "FishingMapSubSystem.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnNodeStateChange, FGuid, NodeID, EMapNodeState, NewState);

/** 简化的地图节点 */
UCLASS(BlueprintType)
class TIDEWAKE_API UFishingMapNode : public UObject
{
    GENERATED_BODY()

public:
    UFishingMapNode();

    /** 节点ID */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingMapNode")
    FGuid NodeID;

    /** 节点类型 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingMapNode")
    EMapNodeType NodeType = EMapNodeType::Battle;

    /** 节点状态 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingMapNode")
    EMapNodeState NodeState = EMapNodeState::Moveable;

    /** 层级索引 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingMapNode")
    int32 LayerIndex = 0;

    /** 在层内的索引 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingMapNode")
    int32 IndexInLayer = 0;

    /** 连接的下层节点ID */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingMapNode")
    TArray<FGuid> ConnectedNodes;

    /** 节点位置 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingMapNode")
    FVector2D Position = FVector2D(0.0, 0.0);

    /** Battle or Skill with even odds (one random draw); never Boss. */
    void RandomNodeType();
};

/** 简化的地图生成系统 */
UCLASS(BlueprintType)
class TIDEWAKE_API UFishingMapSubSystem : public UGameInstanceSubsystem
{
    GENERATED_BODY()

public:
    /** 生成地图 */
    UFUNCTION(BlueprintCallable, Category = "FishingMap")
    void GenerateMap();

    /** Replaces the map with one built from Config. Without a usable Config the map is left as it is. */
    void GenerateMapWithConfig(const UMapConfigAsset* Config);

    /** 清空地图 */
    UFUNCTION(BlueprintCallable, Category = "FishingMap")
    void ClearMap();

    UFUNCTION(BlueprintPure, Category = "FishingMap")
    UFishingMapNode* GetNode(FGuid NodeID);

    UFUNCTION(BlueprintPure, Category = "FishingMap")
    int32 GetNodeAtLayerIndex(FGuid NodeID) const;

    int32 GetLayerCount() const;

    UFUNCTION(BlueprintPure, Category = "FishingMap")
    bool MoveToAble(FGuid TargetNodeID);

    UFUNCTION(BlueprintCallable, Category = "FishingMap")
    void MoveToNode(FGuid NodeID);

    /** 地图配置 */
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FishingMapSubSystem")
    TObjectPtr<UMapConfigAsset> MapConfig;

    /** 所有节点 */
    UPROPERTY(BlueprintReadOnly, Category = "FishingMapSubSystem")
    TArray<TObjectPtr<UFishingMapNode>> AllNodes;

    /** 所有连线 */
    UPROPERTY(BlueprintReadOnly, Category = "FishingMapSubSystem")
    TArray<FSimpleConnection> AllConnections;

    /** 按层级组织的节点 */
    UPROPERTY(BlueprintReadOnly, Category = "FishingMapSubSystem")
    TArray<FMapLayer> AllLayers;

    UPROPERTY(BlueprintAssignable)
    FOnNodeStateChange OnNodeStateChange;

    UPROPERTY(BlueprintReadWrite, Category = "FishingMapSubSystem")
    FGuid PlayerPosNodeID;

protected:
    void GenerateNodes(const UMapConfigAsset* Config);
    void CalculateNodePositions(const UMapConfigAsset* Config);
    void GenerateConnections();
    TArray<FSimpleConnection> GenerateNonCrossingConnections(int32 LowerLayerIndex, int32 UpperLayerIndex);

private:
    /** Appends NodeID and every node a path of connections leads to from it, each once. */
    void GetAllConnectedNodes(FGuid NodeID, TArray<FGuid>& OutNodeIDs);

    /** The node's position in AllNodes through the kept index (the first node wins), or INDEX_NONE. The index is
     *  built at generation; should AllNodes have been changed by hand since, it is built again. */
    int32 FindNodeIndex(const FGuid& NodeID) const;
    void RebuildNodeIndex() const;
    UFishingMapNode* CreateNode(int32 LayerIndex, int32 IndexInLayer, EMapNodeState State);
    void OpenNodeContent(const UFishingMapNode& Node);
    void OpenBattleLevel(const FSoftObjectPath& EnemyConfig);
    void GrantRandomSkill();

    /** Node id → position in AllNodes. */
    mutable TMap<FGuid, int32> NodeIndex;
    /** Per position in AllNodes, the move that last reached it: marks reachable nodes without a set per move. */
    TArray<uint32> ReachedByMove;
    uint32 MoveSerial = 0;
    /** The nodes a move recolours and whether each is reachable, kept so that a move does not allocate them. */
    struct FMoveScratch
    {
        TArray<TObjectPtr<UFishingMapNode>> Nodes;
        TArray<bool> bReachable;
    };
    FMoveScratch MoveScratch;
    bool bMoveScratchInUse = false;
};
