// Map generation: layers of random nodes, a centred layout, and connections between adjacent layers that never
// cross. The generator is shared and never seeded, so the order of the random draws matters.
#include "Gameplay/Subsystem/FishingMapSubSystem.h"

#include "Math/UnrealMathUtility.h"

namespace
{
/** The configuration problems generation cannot build a connected map from; logs the first one found. */
bool IsUsableMapConfig(const UMapConfigAsset* Config)
{
    // Must come first, since the later checks read through the pointer.
    if (!Config)
    {
        UE_LOG(LogTemp, Error, TEXT("生成地图失败：没有设置地图配置 MapConfig"));
        return false;
    }
    // Zero passes and gives an empty map; a negative count must not reach SetNum in GenerateNodes.
    if (Config->TotalLayers < 0)
    {
        UE_LOG(LogTemp, Error, TEXT("生成地图失败：总层数 TotalLayers 为 %d，不能为负数"), Config->TotalLayers);
        return false;
    }
    // Only the boss layer is exempt: an empty ordinary layer would leave the layers around it unconnected.
    if (Config->TotalLayers > 1 && Config->Layer_MinNodes < 1)
    {
        UE_LOG(LogTemp, Error, TEXT("生成地图失败：每层最少节点数 Layer_MinNodes 为 %d，每层至少需要1个节点"),
               Config->Layer_MinNodes);
        return false;
    }
    return true;
}

/** A 32-bit product that wraps as the engine's integer arithmetic does, instead of overflowing. */
int32 MultiplyWrapped(int32 A, int32 B)
{
    // Signed overflow is undefined in C++, while unsigned products wrap modulo 2^32: 65536 times
    // 65536 gives 0.
    return static_cast<int32>(static_cast<uint32>(A) * static_cast<uint32>(B));
}
} // namespace

void UFishingMapSubSystem::GenerateMap()
{
    GenerateMapWithConfig(MapConfig);
}

// Config serves this call only and is not stored here. Opening a node later reads its fish, boss
// and skills from MapConfig, even if the map was built from another asset.
void UFishingMapSubSystem::GenerateMapWithConfig(const UMapConfigAsset* Config)
{
    // Checked before ClearMap, so a refused configuration leaves the present map as it was.
    if (!IsUsableMapConfig(Config))
    {
        return;
    }
    ClearMap();
    // The order matters: positions need the final node count of each layer, and connections need
    // the nodes' IDs.
    GenerateNodes(Config);
    CalculateNodePositions(Config);
    GenerateConnections();

    UE_LOG(LogTemp, Log, TEXT("地图生成完成：%d层，共%d个节点，%d条连线"), AllLayers.Num(), AllNodes.Num(),
           AllConnections.Num());
}

UFishingMapNode* UFishingMapSubSystem::CreateNode(int32 LayerIndex, int32 IndexInLayer, EMapNodeState State)
{
    UFishingMapNode* Node = NewObject<UFishingMapNode>(this);
    Node->LayerIndex = LayerIndex;
    Node->IndexInLayer = IndexInLayer;
    Node->NodeState = State;
    return Node;
}

// Appends to AllNodes and to the layers, so both must be empty beforehand or old nodes stay among
// the new ones; GenerateMapWithConfig calls ClearMap first.
void UFishingMapSubSystem::GenerateNodes(const UMapConfigAsset* Config)
{
    if (!IsUsableMapConfig(Config))
    {
        return;
    }
    const int32 TotalLayers = Config->TotalLayers;
    AllLayers.SetNum(TotalLayers);
    UE_LOG(LogTemp, Warning, TEXT("生成layer层数： %d  "), TotalLayers);

    for (int32 LayerIndex = 0; LayerIndex < TotalLayers; ++LayerIndex)
    {
        // With TotalLayers 4, layers 0 to 2 get random nodes and layer 3 holds the boss alone.
        if (LayerIndex == TotalLayers - 1)
        {
            UFishingMapNode* Boss = CreateNode(LayerIndex, 0, EMapNodeState::Immovable);
            Boss->NodeType = EMapNodeType::Boss;
            AllNodes.Add(Boss);
            AllLayers[LayerIndex].Nodes.Add(Boss);
        }
        else
        {
            // Both bounds are included. A Layer_MaxNodes below Layer_MinNodes yields
            // Layer_MinNodes, so the maximum needs no check of its own.
            const int32 NodeCount = FMath::RandRange(Config->Layer_MinNodes, Config->Layer_MaxNodes);
            // The first layer is where a player enters: while no node is occupied, MoveToAble
            // accepts only nodes that are Moveable.
            const EMapNodeState State = LayerIndex == 0 ? EMapNodeState::Moveable : EMapNodeState::Immovable;
            for (int32 IndexInLayer = 0; IndexInLayer < NodeCount; ++IndexInLayer)
            {
                UFishingMapNode* Node = CreateNode(LayerIndex, IndexInLayer, State);
                Node->RandomNodeType();
                AllNodes.Add(Node);
                AllLayers[LayerIndex].Nodes.Add(Node);
            }
        }
        UE_LOG(LogTemp, Warning, TEXT("layer：%d node: %d  "), LayerIndex, AllLayers[LayerIndex].Nodes.Num());
    }
}

void UFishingMapSubSystem::CalculateNodePositions(const UMapConfigAsset* Config)
{
    if (!Config)
    {
        UE_LOG(LogTemp, Error, TEXT("计算节点位置失败：没有设置地图配置 MapConfig"));
        return;
    }
    for (int32 LayerIndex = 0; LayerIndex < AllLayers.Num(); ++LayerIndex)
    {
        const TArray<TObjectPtr<UFishingMapNode>>& Nodes = AllLayers[LayerIndex].Nodes;
        // Centres the layer on x = 0. Three nodes 200 apart span 400 and stand at -200, 0 and 200;
        // a single node spans 0 and stands at 0.
        const float LayerWidth = static_cast<float>(MultiplyWrapped(Nodes.Num() - 1, Config->NodeOffsetX));
        const float FirstX = -LayerWidth * 0.5f;
        const float Y = static_cast<float>(MultiplyWrapped(LayerIndex, Config->NodeOffsetY));
        for (int32 IndexInLayer = 0; IndexInLayer < Nodes.Num(); ++IndexInLayer)
        {
            const float X = FirstX + static_cast<float>(MultiplyWrapped(IndexInLayer, Config->NodeOffsetX));
            if (Nodes[IndexInLayer])
            {
                Nodes[IndexInLayer]->Position = FVector2D(X, Y);
            }
        }
    }
}

void UFishingMapSubSystem::GenerateConnections()
{
    AllConnections.Empty();
    // Num() is signed, so with no layers the bound is -1 and the loop does not run.
    for (int32 LayerIndex = 0; LayerIndex < AllLayers.Num() - 1; ++LayerIndex)
    {
        AllConnections.Append(GenerateNonCrossingConnections(LayerIndex, LayerIndex + 1));
    }

    // The index built here is kept for the moves over this map.
    RebuildNodeIndex();
    // Copies each connection onto its lower node. GetAllConnectedNodes walks these lists while
    // MoveToAble searches AllConnections, so the two must describe the same links. FindNodeIndex
    // needs the index rebuilt just above.
    for (const FSimpleConnection& Connection : AllConnections)
    {
        if (const int32 From = FindNodeIndex(Connection.FromNodeID); From != INDEX_NONE)
        {
            AllNodes[From]->ConnectedNodes.AddUnique(Connection.ToNodeID);
        }
    }
}

// Links two layers in runs from left to right. Lower nodes each get at least one link, and upper
// nodes at least one from below, so the layers leave no dead end. Missing or empty layers give an
// empty list.
TArray<FSimpleConnection> UFishingMapSubSystem::GenerateNonCrossingConnections(int32 LowerLayerIndex,
                                                                               int32 UpperLayerIndex)
{
    TArray<FSimpleConnection> Connections;
    UE_LOG(LogTemp, Warning, TEXT("生成层级 %d -> %d 的随机连接"), LowerLayerIndex, UpperLayerIndex);

    if (!AllLayers.IsValidIndex(LowerLayerIndex) || !AllLayers.IsValidIndex(UpperLayerIndex))
    {
        UE_LOG(LogTemp, Error, TEXT("生成连接失败：层级 %d -> %d 不存在"), LowerLayerIndex, UpperLayerIndex);
        return Connections;
    }
    const TArray<TObjectPtr<UFishingMapNode>>& Lower = AllLayers[LowerLayerIndex].Nodes;
    const TArray<TObjectPtr<UFishingMapNode>>& Upper = AllLayers[UpperLayerIndex].Nodes;
    if (Lower.IsEmpty() || Upper.IsEmpty())
    {
        UE_LOG(LogTemp, Error, TEXT("生成连接失败：层级 %d -> %d 中有没有节点的层"), LowerLayerIndex, UpperLayerIndex);
        return Connections;
    }

    // Reads both nodes without a null check, so the layers must hold no null entries and the
    // indices must be in range.
    auto Connect = [&Connections, &Lower, &Upper](int32 LowerIndex, int32 UpperIndex)
    {
        FSimpleConnection& Connection = Connections.AddDefaulted_GetRef();
        Connection.FromNodeID = Lower[LowerIndex]->NodeID;
        Connection.ToNodeID = Upper[UpperIndex]->NodeID;
        UE_LOG(LogTemp, Warning, TEXT("下层 %d -> 上层 %d "), LowerIndex, UpperIndex);
    };

    // The upper layer is the last one, whose only node is the boss at index 0. The general pass
    // would make the same links, but would draw a random number per lower node and so shift later
    // draws.
    if (LowerLayerIndex == AllLayers.Num() - 2)
    {
        UE_LOG(LogTemp, Warning, TEXT("生成boss节点的连接"));
        for (int32 LowerIndex = 0; LowerIndex < Lower.Num(); ++LowerIndex)
        {
            Connect(LowerIndex, 0);
        }
        return Connections;
    }

    UE_LOG(LogTemp, Warning, TEXT("第一轮生成节点的连接"));
    const int32 LastUpper = Upper.Num() - 1;
    int32 Cursor = 0;
    for (int32 LowerIndex = 0; LowerIndex < Lower.Num(); ++LowerIndex)
    {
        // Each run starts where the previous one ended, so neighbouring runs share one node and never cross.
        const int32 Start = Cursor;
        // End is never below Start, so a run has at least one link. With 3 lower and 4 upper
        // nodes, draws of 1, 1 and 2 link node 0 to 0 and 1, node 1 to 1, and node 2 to 1 and 2.
        // Once Cursor reaches LastUpper, the remaining lower nodes link to that node alone.
        const int32 End = FMath::RandRange(Cursor, LastUpper);
        Cursor = End;
        for (int32 UpperIndex = Start; UpperIndex <= End; ++UpperIndex)
        {
            Connect(LowerIndex, UpperIndex);
        }
    }
    // Upper nodes beyond the last run would have no way in. They go to the last lower node, which
    // has no neighbour after it whose links they could cross; in the example above, node 2 also
    // gets upper node 3.
    if (Cursor != LastUpper)
    {
        UE_LOG(LogTemp, Warning, TEXT("第二轮生成节点的连接"));
        for (int32 UpperIndex = Cursor + 1; UpperIndex <= LastUpper; ++UpperIndex)
        {
            Connect(Lower.Num() - 1, UpperIndex);
        }
    }
    return Connections;
}
