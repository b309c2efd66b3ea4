#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

/** Identifies one binding of a delegate, so it can be removed from a multicast delegate. */
class FDelegateHandle
{
public:
    enum EGenerateNewHandleType
    {
        GenerateNewHandle
    };

    FDelegateHandle() = default;
    explicit FDelegateHandle(EGenerateNewHandleType) : ID(GenerateNewID()) {}

    bool IsValid() const { return ID != 0; }
    void Reset() { ID = 0; }

    friend bool operator==(const FDelegateHandle& A, const FDelegateHandle& B) { return A.ID == B.ID; }
    friend uint32 GetTypeHash(const FDelegateHandle& Handle) { return GetTypeHash(Handle.ID); }

private:
    CORE_API static uint64 GenerateNewID();
    uint64 ID = 0;
};
