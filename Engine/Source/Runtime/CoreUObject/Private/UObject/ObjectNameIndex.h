// The (outer, name) → object index that keeps names unique within an outer: open addressing in one flat array, so
// a lookup costs one or two cache lines however many objects there are (a node per entry would cost a miss each).
#pragma once

#include "CoreMinimal.h"

#include <vector>

class UObject;

class FObjectNameIndex
{
public:
    FObjectNameIndex();

    /** An object of that outer and name (the first found when there are several). */
    UObject* Find(const UObject* Outer, FName Name) const;
    void Add(const UObject* Outer, FName Name, UObject* Object);
    /** Removes the entry of exactly this object under that outer and name. */
    void Remove(const UObject* Outer, FName Name, const UObject* Object);

private:
    /** Sixteen bytes: the object itself tells its outer and name, read only when the hash matches. */
    struct FEntry
    {
        UObject* Object = nullptr; // null: an empty bucket
        uint32 Hash = 0;
    };

    /** Mixed to the last bit: generated names differ only in their number, and linear probing needs their
     *  buckets spread, not side by side. */
    static uint32 HashOf(const UObject* Outer, FName Name)
    {
        uint64 Hash = uint64(reinterpret_cast<UPTRINT>(Outer)) ^ (uint64(uint32(Name.GetComparisonIndex())) << 32) ^
                      uint64(uint32(Name.GetNumber())) * 0x9E3779B97F4A7C15ull;
        Hash ^= Hash >> 33;
        Hash *= 0xFF51AFD7ED558CCDull;
        Hash ^= Hash >> 33;
        Hash *= 0xC4CEB9FE1A85EC53ull;
        Hash ^= Hash >> 33;
        return uint32(Hash);
    }
    size_t Mask() const { return Entries.size() - 1; }
    void Grow();

    std::vector<FEntry> Entries;
    size_t Count = 0;
};
