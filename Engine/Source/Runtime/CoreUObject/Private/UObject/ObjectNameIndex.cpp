/*
 * Keeps objects in an open-addressed table whose size stays a power of two, so Mask can wrap
 * bucket numbers. Find reads outer and name from the stored object itself, so an entry has to be
 * removed before its object is renamed, given another outer or freed. A lookup stops at the first
 * empty bucket, so no gap may open between an entry and its home bucket.
 */
#include "ObjectNameIndex.h"

#include "UObject/Object.h"

FObjectNameIndex::FObjectNameIndex()
{
    Entries.resize(1024);
}

UObject* FObjectNameIndex::Find(const UObject* Outer, FName Name) const
{
    const uint32 Hash = HashOf(Outer, Name);
    for (size_t Bucket = Hash & Mask();; Bucket = (Bucket + 1) & Mask())
    {
        const FEntry& Entry = Entries[Bucket];
        if (!Entry.Object)
        {
            return nullptr;
        }
        if (Entry.Hash == Hash && Entry.Object->GetOuter() == Outer && Entry.Object->GetFName() == Name)
        {
            return Entry.Object;
        }
    }
}

void FObjectNameIndex::Add(const UObject* Outer, FName Name, UObject* Object)
{
    // At most half the buckets are filled, so a probe is sure to meet an empty one and end. With
    // 1024 buckets the 513th entry triggers growth, as 513 * 2 = 1026.
    if ((Count + 1) * 2 > Entries.size())
    {
        Grow();
    }
    const uint32 Hash = HashOf(Outer, Name);
    size_t Bucket = Hash & Mask();
    while (Entries[Bucket].Object)
    {
        Bucket = (Bucket + 1) & Mask();
    }
    Entries[Bucket] = FEntry{Object, Hash};
    ++Count;
}

void FObjectNameIndex::Remove(const UObject* Outer, FName Name, const UObject* Object)
{
    size_t Bucket = HashOf(Outer, Name) & Mask();
    while (Entries[Bucket].Object != Object)
    {
        if (!Entries[Bucket].Object)
        {
            return;
        }
        Bucket = (Bucket + 1) & Mask();
    }
    // Backward-shift deletion: later entries of the run move into the hole when their home allows it, so no
    // probe sequence is ever broken and no tombstones pile up.
    size_t Hole = Bucket;
    for (size_t Next = (Hole + 1) & Mask(); Entries[Next].Object; Next = (Next + 1) & Mask())
    {
        const size_t Home = Entries[Next].Hash & Mask();
        // An entry may move only if the hole does not lie before its home. With the hole at 5 and
        // an entry at 7, home 5 gives 2 >= 2 and it moves; home 6 gives 1 >= 2 and it stays.
        // Masking keeps the distances right across the array's end.
        const bool bHomeAfterHole = ((Next - Home) & Mask()) >= ((Next - Hole) & Mask());
        if (bHomeAfterHole)
        {
            Entries[Hole] = Entries[Next];
            Hole = Next;
        }
    }
    Entries[Hole] = FEntry();
    --Count;
}

void FObjectNameIndex::Grow()
{
    std::vector<FEntry> Old(Entries.size() * 2);
    Old.swap(Entries);
    Count = 0;
    for (const FEntry& Entry : Old)
    {
        if (Entry.Object)
        {
            size_t Bucket = Entry.Hash & Mask();
            while (Entries[Bucket].Object)
            {
                Bucket = (Bucket + 1) & Mask();
            }
            Entries[Bucket] = Entry;
            ++Count;
        }
    }
}
