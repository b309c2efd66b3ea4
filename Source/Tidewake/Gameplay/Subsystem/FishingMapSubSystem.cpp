// The map's nodes and lookups. Generation is in FishingMapGeneration.cpp, movement in FishingMapMovement.cpp.
#include "Gameplay/Subsystem/FishingMapSubSystem.h"

#include "Math/UnrealMathUtility.h"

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
}

// Null entries are skipped, and an unknown id gives null, so callers have to check the result.
UFishingMapNode* UFishingMapSubSystem::GetNode(FGuid NodeID)
{
    for (UFishingMapNode* Node : AllNodes)
    {
        if (Node && Node->NodeID == NodeID)
        {
            return Node;
        }
    }
    return nullptr;
}

// The result is the position inside the layer that holds the node, not the layer's number: the
// third entry of a layer gives 2, whichever layer it is. INDEX_NONE (-1) means that no layer lists
// the id.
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

TMap<FGuid, UFishingMapNode*> UFishingMapSubSystem::MakeNodeIndex() const
{
    TMap<FGuid, UFishingMapNode*> Index;
    Index.Reserve(AllNodes.Num());
    for (UFishingMapNode* Node : AllNodes)
    {
        if (Node)
        {
            // FindOrAdd keeps the entry already stored for a repeated id, where Add would replace
            // it with the later node.
            Index.FindOrAdd(Node->NodeID, Node);
        }
    }
    return Index;
}
