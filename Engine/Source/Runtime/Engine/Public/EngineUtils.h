// Iterating the actors of a world: its active level, subclasses included, skipping actors being destroyed.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

/** Walks a snapshot of the level taken when it is made; an actor destroyed since is skipped when reached. */
template <typename ActorType> class TActorIterator
{
public:
    explicit TActorIterator(const UWorld* InWorld, TSubclassOf<ActorType> InClass = ActorType::StaticClass())
    {
        // A null InClass falls back to ActorType. Class is thus ActorType or a subclass, which is
        // what makes the static_cast below valid after IsA.
        UClass* const Class = InClass.Get() ? InClass.Get() : ActorType::StaticClass();
        if (InWorld && InWorld->PersistentLevel)
        {
            for (AActor* Actor : InWorld->PersistentLevel->Actors)
            {
                if (Actor && Actor->IsA(Class))
                {
                    Candidates.Add(static_cast<ActorType*>(Actor));
                }
            }
        }
        // The first candidate may already be on its way out, so the position is settled before the
        // first dereference.
        SkipInvalid();
    }

    // Requires the bool conversion to be true; Index equals Candidates.Num() at the end.
    ActorType* operator*() const { return Candidates[Index]; }
    ActorType* operator->() const { return Candidates[Index]; }
    explicit operator bool() const { return Index < Candidates.Num(); }
    TActorIterator& operator++()
    {
        ++Index;
        SkipInvalid();
        return *this;
    }

private:
    void SkipInvalid()
    {
        // The bounds test must come first. If B of A, B, C is destroyed while A is visited, ++
        // moves Index to 1 and this loop moves it on to 2.
        while (Index < Candidates.Num() && (!IsValid(Candidates[Index]) || Candidates[Index]->IsPendingKillPending()))
        {
            ++Index;
        }
    }

    TArray<ActorType*> Candidates;
    int32 Index = 0;
};

using FActorIterator = TActorIterator<AActor>;

/** Range-for over TActorIterator: for (AMyActor* Actor : TActorRange<AMyActor>(World)). */
template <typename ActorType> class TActorRange
{
public:
    explicit TActorRange(const UWorld* InWorld, TSubclassOf<ActorType> InClass = ActorType::StaticClass())
        : Iterator(InWorld, InClass)
    {
    }

    struct FSentinel
    {
    };
    // Points at the range's own iterator, so copies share one position and the range must outlive
    // them.
    struct FRangeIterator
    {
        TActorIterator<ActorType>* It;
        ActorType* operator*() const { return **It; }
        FRangeIterator& operator++()
        {
            ++*It;
            return *this;
        }
        bool operator!=(FSentinel) const { return bool(*It); }
    };
    // Does not rewind: a second loop over the same range object continues where the first stopped.
    FRangeIterator begin() { return FRangeIterator{&Iterator}; }
    FSentinel end() { return FSentinel{}; }

private:
    TActorIterator<ActorType> Iterator;
};
