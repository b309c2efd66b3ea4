// "save show [<slot>]": prints a save slot as JSON, from the same reader the game's loads use.
#include "HostCommand.h"
#include "SaveGameSystem.h"

#include <ostream>

namespace
{
// Unlike map and run, this command creates no FHostEngine; it reads the slot directly.
class FSaveCommand final : public FHostCommand
{
public:
    const char* GetName() const override { return "save"; }
    const char* GetDescription() const override { return "Inspects save slots"; }
    void Configure(CLI::App& Command) override
    {
        // Makes a bare "save" a parse error, so the exit code 1 at the end of Run is only a
        // fallback.
        Command.require_subcommand(1);
        // The returned pointer is owned by Command, which RunHostCommandLine keeps alive until Run
        // has returned.
        Show = Command.add_subcommand("show",
                                      "Prints a slot as JSON: its header, then every property with its type and value");
        Show->add_option("slot", SlotName, "The slot's name (default: GameInfo)");
    }
    int32 Run(const FHostOptions& Options, std::ostream& Out) override
    {
        return Show && Show->parsed() ? RunShow(FString(SlotName), Out) : 1;
    }

private:
    /** A slot that is missing or damaged is reported and left exactly as it is. */
    static int32 RunShow(const FString& Slot, std::ostream& Out)
    {
        FSaveGameData Data;
        FString Error;
        // Only a loaded slot writes to Out. The other results go to the log and return 1, so the
        // output is either the JSON or nothing from here.
        switch (FSaveGameSlots::ReadSlot(Slot, Data, Error))
        {
        case ESaveGameSlotRead::Loaded:
            Out << *FSaveGameFormat::ToJson(Data) << "\n";
            return 0;
        case ESaveGameSlotRead::Missing:
            UE_LOG(LogSaveGame, Error, TEXT("save show: there is no save in slot \"%s\" (%s)"), *Slot,
                   *FSaveGameSlots::GetSlotFilePath(Slot));
            return 1;
        case ESaveGameSlotRead::Damaged:
            UE_LOG(LogSaveGame, Error, TEXT("save show: %s is damaged: %s"), *FSaveGameSlots::GetSlotFilePath(Slot),
                   *Error);
            return 1;
        default:
            UE_LOG(LogSaveGame, Error, TEXT("save show: %s"), *Error);
            return 1;
        }
    }

    CLI::App* Show = nullptr;
    // Stays in place when the positional argument is left out, which makes a plain "save show"
    // read this slot.
    std::string SlotName = "GameInfo";
};

THostCommandRegistration<FSaveCommand> GSaveCommandRegistration;
} // namespace
