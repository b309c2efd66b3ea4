/*
 * Forward-declares maths types so headers can use pointers and references to them without
 * including their full definitions.
 */
#pragma once

struct FVector;
struct FVector2D;
struct FVector4;
struct FRotator;
struct FQuat;
struct FMatrix;
struct FTransform;
struct FIntPoint;
struct FIntVector;
struct FLinearColor;
struct FColor;

using FVector3d = FVector;
using FVector2d = FVector2D;
using FRotator3d = FRotator;
using FQuat4d = FQuat;
using FMatrix44d = FMatrix;
using FTransform3d = FTransform;
