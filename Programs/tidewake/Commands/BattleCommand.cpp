// "battle": one battle in the battle level on the bundled content, as the node map opens it: the log as it
// happens, stamped with battle seconds, then the summary.
#include "BattleReport.h"
#include "Blueprints/BattlePawns.h"
#include "Blueprints/DoreveScript.h"
#include "DataAsset/BagConfigAsset.h"
#include "DataAsset/FishInfoConfigAsset.h"
#include "Engine/DataTable.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Gameplay/Subsystem/FishingRodConfigSubsystem.h"
#include "HostCommand.h"
#include "HostEngine.h"

#include <iostream>
#include <ostream>

namespace
{
const TCHAR* const BattleLevel = TEXT("Doreve");

/** "Carp" is /Game/Data/Fish/Carp.Carp; a /Game path is taken as it is. */
FString AssetPath(const std::string& Given, const TCHAR* Folder)
{
    const FString Text(Given.c_str());
    if (Text.StartsWith(TEXT("/")))
    {
        return Text;
    }
    return FString::Printf(TEXT("/Game/Data/%s/%s.%s"), Folder, *Text, *Text);
}

// Row memory is untyped, so the row struct must be FFishingRod or derive from it before the cast
// below may read a row. A null table, or one of another struct, simply has no rods.
bool HasRod(const UDataTable* Table, FName RodName)
{
    if (!Table || !Table->GetRowStruct() || !Table->GetRowStruct()->IsChildOf(FFishingRod::StaticStruct()))
    {
        return false;
    }
    for (const auto& Pair : Table->GetRowMap())
    {
        // The name field inside the row decides, not the row's key, so a rod is found even where
        // the two differ.
        if (reinterpret_cast<const FFishingRod*>(Pair.Value)->FishingRod_Name == RodName)
        {
            return true;
        }
    }
    return false;
}

/** Sets a class default for one battle and puts the old value back afterwards, so later commands of the same
 *  process see the content's defaults. */
template <typename T> class TScopedDefault
{
public:
    // Old is copied in the initialiser list, before the body overwrites the value. Only a
    // reference is kept, so the value must outlive this object.
    TScopedDefault(T& InValue, const T& NewValue) : Value(InValue), Old(InValue) { Value = NewValue; }
    ~TScopedDefault() { Value = Old; }
    // A copy would write the old value back a second time, at the end of its own life.
    TScopedDefault(const TScopedDefault&) = delete;
    TScopedDefault& operator=(const TScopedDefault&) = delete;

private:
    T& Value;
    T Old;
};

class FBattleCommand final : public FHostCommand
{
public:
    const char* GetName() const override { return "battle"; }
    const char* GetDescription() const override
    {
        return "Fights one battle on the bundled content and prints its log and summary";
    }
    void Configure(CLI::App& Command) override
    {
        Command.add_option("--fish", Fish, "Fish configuration: a name under /Game/Data/Fish or a /Game path");
        Command.add_option("--bag", Bag, "The player's bag: a name under /Game/Data/Bags or a /Game path");
        Command.add_option("--rod", Rod, "The rod's name in the rod table (default: the player pawn's)");
        (Command.add_option("--seconds", Seconds, "Time limit of the battle, in seconds")->check)(CLI::PositiveNumber);
    }
    // Gives 0 only when the battle ended with a winner. The fish, bag and rod are checked before
    // the level opens, so a wrong name ends the command without a battle.
    int32 Run(const FHostOptions& Options, std::ostream& Out) override
    {
        // Declared first and so destroyed last: the scoped defaults further down are put back
        // while the engine still exists.
        FHostEngine Engine(Options);
        SkipTutorialForBattles(Engine);
        // Newly spawned actors take their starting values from the class default object, so the
        // rod and the time limit are changed there, before the level is opened.
        ABP_PlayerBattlePawn_C* PlayerDefaults = GetMutableDefault<ABP_PlayerBattlePawn_C>();
        ABP_DoreveScript_C* ScriptDefaults = GetMutableDefault<ABP_DoreveScript_C>();

        FString LevelURL = BattleLevel;
        if (!Fish.empty())
        {
            const FString FishPath = AssetPath(Fish, TEXT("Fish"));
            // The loaded object is used only to prove that the path names a fish configuration;
            // the level gets the path itself.
            if (!LoadObject<UFishInfoConfigAsset>(nullptr, *FishPath))
            {
                std::cerr << "tidewake battle: --fish " << *FishPath << " is not a fish configuration\n";
                return 1;
            }
            // With --fish Carp the URL becomes "Doreve?enemyConfig=/Game/Data/Fish/Carp.Carp".
            LevelURL += FString::Printf(TEXT("?enemyConfig=%s"), *FishPath);
        }
        if (!Bag.empty())
        {
            const FString BagPath = AssetPath(Bag, TEXT("Bags"));
            UBagConfigAsset* PlayerBag = LoadObject<UBagConfigAsset>(nullptr, *BagPath);
            if (!PlayerBag)
            {
                std::cerr << "tidewake battle: --bag " << *BagPath << " is not a bag configuration\n";
                return 1;
            }
            // The rod takes the rod slot's bag at begin play, as after the player has set up the rod slot.
            Engine.GetGameInstance()->GetSubsystem<UFishingRodConfigSubsystem>()->SetFishingRodConfig(PlayerBag);
        }
        // The pawn's own default goes through the same table check as a rod given by name, so a
        // default that is not in the table is refused too.
        const FName RodName = Rod.empty() ? PlayerDefaults->RodName : FName(Rod.c_str());
        if (!HasRod(PlayerDefaults->RodTable, RodName))
        {
            std::cerr << "tidewake battle: --rod " << *RodName.ToString() << " is not a rod of "
                      << (PlayerDefaults->RodTable ? *PlayerDefaults->RodTable->GetPathName()
                                                   : "the player pawn (it has no rod table)")
                      << "\n";
            return 1;
        }
        // Both overrides last until Run returns, so the early returns below restore the defaults
        // as well.
        TScopedDefault<FName> RodDefault(PlayerDefaults->RodName, RodName);
        // Seconds of 0 stands for no limit given and keeps the content's value; the option's check
        // lets no 0 or negative number in.
        TScopedDefault<float> TimeLimitDefault(ScriptDefaults->TimeLimit,
                                               Seconds > 0.0 ? float(Seconds) : ScriptDefaults->TimeLimit);

        const ABP_DoreveScript_C* Script = nullptr;
        {
            // The printer lives in its own block, so it is gone before the setup error or the
            // summary is written.
            FBattleLogPrinter Printer(Engine, Out);
            if (!Engine.Start(LevelURL))
            {
                std::cerr << "tidewake battle: the battle level " << *FString(BattleLevel) << " could not be opened\n";
                return 1;
            }
            Script = ABP_DoreveScript_C::Find(Engine.GetWorld());
            if (!Script)
            {
                std::cerr << "tidewake battle: the battle level has no level script\n";
                return 1;
            }
            // The bound is taken from the script found in the level, plus one second: a limit of
            // 30 gives 31.0.
            if (!RunBattleToItsEnd(Engine, *Script, double(Script->TimeLimit) + 1.0))
            {
                std::cerr << "tidewake battle: the battle level was left before the battle ended\n";
                return 1;
            }
        }
        if (!Script->GetSetupError().IsEmpty())
        {
            std::cerr << "tidewake battle: " << *Script->GetSetupError() << "\n";
            return 1;
        }
        PrintBattleSummary(*Script, Out);
        // A battle without a winner gives 1, although its summary has been printed.
        return Script->GetWinner() ? 0 : 1;
    }

private:
    std::string Fish;
    std::string Bag;
    std::string Rod;
    double Seconds = 0.0;
};

THostCommandRegistration<FBattleCommand> GBattleCommandRegistration;
} // namespace
