// A mesh in the level. Headless, its geometry is its mesh's bounding box, which is also its collision.
#pragma once

#include "Components/PrimitiveComponent.h"
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "StaticMeshComponent.generated.h"

UCLASS(BlueprintType, Blueprintable, ClassGroup = Rendering)
class ENGINE_API UStaticMeshComponent : public UPrimitiveComponent
{
    GENERATED_BODY()

public:
    UStaticMeshComponent();

    virtual bool SetStaticMesh(UStaticMesh* NewMesh);
    UStaticMesh* GetStaticMesh() const { return StaticMesh; }
    /** The mesh's box half extent, unscaled; a 100 cm cube's without a mesh. */
    FVector GetUnscaledBoxExtent() const;
    FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;

protected:
    UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "StaticMesh")
    TObjectPtr<UStaticMesh> StaticMesh;
};
