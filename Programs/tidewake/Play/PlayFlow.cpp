/*
 * Plays one whole game as a fixed list of scenes that share a single FPlaythrough. RunPlay seeds
 * the generator, then plays the scenes in turn until one returns Stop or the list ends.
 */
#include "Play/PlayFlow.h"

#include "HAL/PlatformTime.h"
#include "Play/Scenes/PlayScenes.h"

#include <ctime>
#include <ostream>

TArray<TUniquePtr<FPlayScene>> MakePlayScenes()
{
    TArray<TUniquePtr<FPlayScene>> Scenes;
    Scenes.Add(MakeContentCheckScene());
    Scenes.Add(MakeStartScene());
    Scenes.Add(MakeTutorialScene());
    Scenes.Add(MakeHarbourScene());
    Scenes.Add(MakeSailScene());
    Scenes.Add(MakeBattleScene());
    Scenes.Add(MakeCatchScene());
    Scenes.Add(MakeMapScene());
    Scenes.Add(MakeSummaryScene());
    return Scenes;
}

int32 MakeClockSeed()
{
    // Wall-clock seconds mixed with the monotonic clock's nanoseconds, so two games started in one second differ.
    const uint64 Mixed = uint64(std::time(nullptr)) * 1000003ull ^ FPlatformTime::Cycles64();
    // Keeps the low 31 bits, so the seed is never negative: 0x80000005 becomes 5.
    return int32(Mixed & 0x7fffffff);
}

int32 RunPlay(const FHostOptions& Options, const FPlaySettings& Settings, std::ostream& Out)
{
    Out << "Seed " << Settings.Seed << "\n";
    // Seeded before the playthrough exists, so every draw made by the scenes follows from the
    // printed seed.
    FMath::RandInit(Settings.Seed);

    FPlaythrough Playthrough(Options, Settings, Out);
    for (const TUniquePtr<FPlayScene>& Scene : MakePlayScenes())
    {
        Out << "== " << *FString(Scene->GetTitle()) << "\n";
        if (Scene->Play(Playthrough) == EPlaySceneResult::Stop)
        {
            Out << "The game stops here; what was saved before stays as it is.\n";
            return 1;
        }
    }
    // Faults do not end the game early; they are counted along the way and only change the exit
    // code here.
    if (Playthrough.GetNumFaults() > 0)
    {
        Out << "The game ran to its end with " << Playthrough.GetNumFaults() << " fault(s) reported above.\n";
        return 1;
    }
    return 0;
}
