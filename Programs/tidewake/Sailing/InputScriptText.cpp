/*
 * Turns the text of an input script into timed events, or into one error that names the line.
 * ParseInputScriptText cuts the text into lines and words, and ParseLine checks one line's words
 * and fills one event. Throughout, an empty error string means success, and the first error ends
 * the whole read, so a caller gets either the full script or an empty one.
 */
#include "Sailing/InputScriptText.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The whole word must be a finite number: "1.5x" leaves End at the x and fails, and "inf", "nan"
// or an overflowing "1e999" fail the last test. The empty word needs its own check, because strtod
// would stop at its terminator and it would pass as 0. Out may be written even on failure.
bool ParseNumber(const std::string& Word, double& Out)
{
    if (Word.empty())
    {
        return false;
    }
    char* End = nullptr;
    Out = std::strtod(Word.c_str(), &End);
    return End && *End == '\0' && std::isfinite(Out);
}

/** Reads one line into Event; the error names what is wrong, without the line number. */
FString ParseLine(const std::vector<std::string>& Words, FInputScriptEvent& Event)
{
    if (Words.size() < 2)
    {
        return TEXT("expected '<seconds> <event> ...'");
    }
    if (!ParseNumber(Words[0], Event.Time) || Event.Time < 0.0)
    {
        return FString::Printf(TEXT("'%s' is not a time in seconds (zero or more)"), Words[0].c_str());
    }
    const std::string& Verb = Words[1];
    auto Number = [&Words](size_t Index, double& Out, const TCHAR* What) -> FString
    {
        if (Index >= Words.size())
        {
            return FString::Printf(TEXT("missing %s"), What);
        }
        if (!ParseNumber(Words[Index], Out))
        {
            return FString::Printf(TEXT("'%s' is not a number (%s)"), Words[Index].c_str(), What);
        }
        return FString();
    };
    // Stores the key in Event before testing it, so Event is only meaningful when the returned
    // error is empty.
    auto Key = [&Words, &Event](size_t Index) -> FString
    {
        if (Index >= Words.size())
        {
            return TEXT("missing the key name");
        }
        Event.Key = EKeys::FindKey(FName(Words[Index].c_str()));
        return Event.Key.IsValid() ? FString() : FString::Printf(TEXT("unknown key '%s'"), Words[Index].c_str());
    };
    // The counts include the time and the verb. "1 key W" has three words, so Arity(4, 4) answers
    // "'key' takes 4 to 4 words, not 3".
    auto Arity = [&Words](size_t Min, size_t Max) -> FString
    {
        return Words.size() < Min || Words.size() > Max
                   ? FString::Printf(TEXT("'%s' takes %d to %d words, not %d"), Words[1].c_str(), int32(Min),
                                     int32(Max), int32(Words.size()))
                   : FString();
    };
    FString Error;
    if (Verb == "key")
    {
        // The || chain stops at the first error and leaves it in Error. Arity comes first, which
        // also guarantees that Words[3] exists below.
        if (!(Error = Arity(4, 4)).IsEmpty() || !(Error = Key(2)).IsEmpty())
        {
            return Error;
        }
        if (Words[3] != "down" && Words[3] != "up")
        {
            return FString::Printf(TEXT("a key goes 'down' or 'up', not '%s'"), Words[3].c_str());
        }
        Event.Type = Words[3] == "down" ? EInputScriptEventType::KeyDown : EInputScriptEventType::KeyUp;
        return FString();
    }
    if (Verb == "axis")
    {
        Event.Type = EInputScriptEventType::Axis;
        double X = 0.0;
        double Y = 0.0;
        // y is read only when a fifth word is there; otherwise it stays 0, so "0 axis
        // Gamepad_Left2D 0.5" gives (0.5, 0).
        if (!(Error = Arity(4, 5)).IsEmpty() || !(Error = Key(2)).IsEmpty() ||
            !(Error = Number(3, X, TEXT("x"))).IsEmpty() ||
            (Words.size() == 5 && !(Error = Number(4, Y, TEXT("y"))).IsEmpty()))
        {
            return Error;
        }
        Event.Value = FVector2D(X, Y);
        return FString();
    }
    if (Verb == "mouse")
    {
        Event.Type = EInputScriptEventType::MouseMove;
        double X = 0.0;
        double Y = 0.0;
        if (!(Error = Arity(4, 4)).IsEmpty() || !(Error = Number(2, X, TEXT("x"))).IsEmpty() ||
            !(Error = Number(3, Y, TEXT("y"))).IsEmpty())
        {
            return Error;
        }
        Event.Value = FVector2D(X, Y);
        return FString();
    }
    if (Verb == "touch")
    {
        double Finger = 0.0;
        double X = 0.0;
        double Y = 0.0;
        if (!(Error = Arity(6, 6)).IsEmpty() || !(Error = Number(2, Finger, TEXT("finger"))).IsEmpty())
        {
            return Error;
        }
        // The finger was read as a double, so fractions have to be caught here: 1.5 differs from
        // its floor 1 and is refused, while "2.0" passes. After this check the cast to int32 is
        // exact.
        if (Finger < 0 || Finger > 9 || Finger != std::floor(Finger))
        {
            return FString::Printf(TEXT("a finger is 0 to 9, not '%s'"), Words[2].c_str());
        }
        const std::string& Phase = Words[3];
        if (Phase == "begin")
        {
            Event.Type = EInputScriptEventType::TouchBegin;
        }
        else if (Phase == "move")
        {
            Event.Type = EInputScriptEventType::TouchMove;
        }
        else if (Phase == "end")
        {
            Event.Type = EInputScriptEventType::TouchEnd;
        }
        else
        {
            return FString::Printf(TEXT("a touch does 'begin', 'move' or 'end', not '%s'"), Phase.c_str());
        }
        if (!(Error = Number(4, X, TEXT("x"))).IsEmpty() || !(Error = Number(5, Y, TEXT("y"))).IsEmpty())
        {
            return Error;
        }
        Event.Finger = int32(Finger);
        Event.Value = FVector2D(X, Y);
        return FString();
    }
    return FString::Printf(TEXT("unknown event '%s' (key, axis, mouse or touch)"), Verb.c_str());
}
} // namespace

FInputScriptParseResult ParseInputScriptText(const FString& Text)
{
    FInputScriptParseResult Result;
    std::istringstream Lines{std::string(*Text)};
    std::string Line;
    int32 LineNumber = 0;
    while (std::getline(Lines, Line))
    {
        ++LineNumber;
        const size_t Comment = Line.find('#');
        if (Comment != std::string::npos)
        {
            Line.erase(Comment);
        }
        // Extraction splits on any run of white space, including tabs and the carriage return of
        // Windows line ends.
        std::istringstream WordStream(Line);
        std::vector<std::string> Words;
        for (std::string Word; WordStream >> Word;)
        {
            Words.push_back(Word);
        }
        if (Words.empty())
        {
            continue;
        }
        FInputScriptEvent Event;
        const FString Error = ParseLine(Words, Event);
        if (!Error.IsEmpty())
        {
            Result.Error = FString::Printf(TEXT("line %d: %s"), LineNumber, *Error);
            // Drops the events already added from earlier lines, so no half-read script can be
            // run.
            Result.Script = FInputScript();
            return Result;
        }
        Result.Script.Add(Event);
    }
    return Result;
}
