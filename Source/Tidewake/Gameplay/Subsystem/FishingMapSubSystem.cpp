// The map's nodes and lookups. Generation is in FishingMapGeneration.cpp, movement in FishingMapMovement.cpp.
#include "Gameplay/Subsystem/FishingMapSubSystem.h"

#include "Math/UnrealMathUtility.h"

// Looks nodes up by id through NodeIndex, a cached map from id to position in AllNodes. A hit
// counts only if the node at that position still carries the id; otherwise the cache is rebuilt
// once and asked again. GetNodeAtLayerIndex goes round the cache and scans AllLayers instead.
// ClearMap empties the cache together with the nodes, connections and layers it describes.
UFishingMapNode::UFishingMapNode() : NodeID(FGuid::NewGuid())
{
}

void UFishingMapNode::RandomNodeType()
{
    NodeType = FMath::RandRange(0, 1) == 0 ? EMapNodeType::Battle : EMapNodeType::Skill;
}

void UFishingMapSubSystem::ClearMap()
{
    AllNodes.Empty();
    AllConnections.Empty();
    AllLayers.Empty();
    NodeIndex.Empty();
}

UFishingMapNode* UFishingMapSubSystem::GetNode(FGuid NodeID)
{
    const int32 Index = FindNodeIndex(NodeID);
    return Index != INDEX_NONE ? AllNodes[Index].Get() : nullptr;
}

int32 UFishingMapSubSystem::GetNodeAtLayerIndex(FGuid NodeID) const
{
    for (const FMapLayer& Layer : AllLayers)
    {
        for (int32 Index = 0; Index < Layer.Nodes.Num(); ++Index)
        {
            if (Layer.Nodes[Index] && Layer.Nodes[Index]->NodeID == NodeID)
            {
                return Index;
            }
        }
    }
    return INDEX_NONE;
}

int32 UFishingMapSubSystem::GetLayerCount() const
{
    return AllLayers.Num();
}

int32 UFishingMapSubSystem::FindNodeIndex(const FGuid& NodeID) const
{
    auto Lookup = [this, &NodeID]() -> int32
    {
        const int32* Found = NodeIndex.Find(NodeID);
        if (!Found)
        {
            return INDEX_NONE;
        }
        const int32 Index = *Found;
        const bool bCurrent = AllNodes.IsValidIndex(Index) && AllNodes[Index] && AllNodes[Index]->NodeID == NodeID;
        // -2 marks an entry that exists but no longer leads to this node, for instance after
        // AllNodes was reordered.
        return bCurrent ? Index : -2;
    };
    const int32 Index = Lookup();
    if (Index >= 0)
    {
        return Index;
    }
    // Missing or out of date: AllNodes may have been changed by hand since the index was built.
    RebuildNodeIndex();
    // Max(-2, -1) is -1, so callers have a single failure value to test.
    return FMath::Max(Lookup(), int32(INDEX_NONE));
}

void UFishingMapSubSystem::RebuildNodeIndex() const
{
    NodeIndex.Reset();
    NodeIndex.Reserve(AllNodes.Num());
    for (int32 Index = 0; Index < AllNodes.Num(); ++Index)
    {
        if (AllNodes[Index])
        {
            // FindOrAdd leaves an existing entry alone: with one id at positions 0 and 3, the map
            // keeps 0.
            NodeIndex.FindOrAdd(AllNodes[Index]->NodeID, Index);
        }
    }
}
