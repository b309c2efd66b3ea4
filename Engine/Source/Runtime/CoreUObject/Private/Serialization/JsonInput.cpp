/*
 * Turns JSON text into an FContentJson value under a nesting limit, and turns such a value into a
 * short quote for messages. Parse runs the library's event parser, whose events go to a builder
 * that keeps a path tracker in step and forwards them to the library's own tree builder. A handler
 * that returns false stops the parse, and the message it left becomes the caller's error. Quote
 * walks a finished value and shares no state with Parse.
 */
#include "Serialization/JsonInput.h"

#include <string>
#include <vector>

namespace
{
using FDomBuilder = nlohmann::detail::json_sax_dom_parser<FContentJson>;

/** Where the parser is: one entry per open object or array, each with the key or index being read in it. */
class FJsonPathTracker
{
public:
    // Must run before the element's own frame is opened, so that the number goes to the enclosing
    // array. The first element gets index 0 and leaves NextIndex at 1. Inside an object, or at the
    // root, it does nothing.
    void OnValue()
    {
        if (!Frames.empty() && Frames.back().bArray)
        {
            Frames.back().Index = Frames.back().NextIndex++;
        }
    }
    void OnKey(const std::string& Key) { Frames.back().Key = Key; }
    void Open(bool bArray) { Frames.push_back({bArray}); }
    void Close() { Frames.pop_back(); }
    size_t Depth() const { return Frames.size(); }

    /** "Properties.Slots[2].X"; after MaxSegments the rest is left out. */
    FString ToString(size_t MaxSegments) const
    {
        std::string Path;
        for (size_t Level = 0; Level < Frames.size(); ++Level)
        {
            // With MaxSegments 2, the levels Slots, [2] and X come out as "Slots[2]...".
            if (Level == MaxSegments)
            {
                Path += "...";
                break;
            }
            const FFrame& Frame = Frames[Level];
            if (Frame.bArray)
            {
                Path += "[" + std::to_string(Frame.Index) + "]";
            }
            else
            {
                Path += (Level == 0 ? "" : ".") + Frame.Key;
            }
        }
        return FString(Path);
    }

private:
    struct FFrame
    {
        bool bArray = false;
        size_t NextIndex = 0;
        size_t Index = 0;
        std::string Key;
    };
    std::vector<FFrame> Frames;
};

/** Builds the value as nlohmann's own parser does, and stops at the first level deeper than the limit. */
class FDepthLimitedBuilder
{
public:
    using number_integer_t = FContentJson::number_integer_t;
    using number_unsigned_t = FContentJson::number_unsigned_t;
    using number_float_t = FContentJson::number_float_t;
    using string_t = FContentJson::string_t;
    using binary_t = FContentJson::binary_t;

    // With exceptions off, the library's builder answers an error by returning false, so bad text
    // reaches Parse as a failed call.
    explicit FDepthLimitedBuilder(FContentJson& Root) : Builder(Root, /*allow_exceptions*/ false) {}

    // Value() returns true each time; the && makes the path move on before the value is stored.
    bool null() { return Value() && Builder.null(); }
    bool boolean(bool Val) { return Value() && Builder.boolean(Val); }
    bool number_integer(number_integer_t Val) { return Value() && Builder.number_integer(Val); }
    bool number_unsigned(number_unsigned_t Val) { return Value() && Builder.number_unsigned(Val); }
    bool number_float(number_float_t Val, const string_t& Text) { return Value() && Builder.number_float(Val, Text); }
    bool string(string_t& Val) { return Value() && Builder.string(Val); }
    bool binary(binary_t& Val) { return Value() && Builder.binary(Val); }
    bool start_object(std::size_t Num) { return Open(false) && Builder.start_object(Num); }
    bool key(string_t& Val)
    {
        Path.OnKey(Val);
        return Builder.key(Val);
    }
    bool end_object()
    {
        Path.Close();
        return Builder.end_object();
    }
    bool start_array(std::size_t Num) { return Open(true) && Builder.start_array(Num); }
    bool end_array()
    {
        Path.Close();
        return Builder.end_array();
    }
    bool parse_error(std::size_t Position, const std::string& LastToken, const nlohmann::detail::exception& Error)
    {
        // "[json.exception.parse_error.101] parse error at line 1, column 12: syntax error ..." without its code.
        const std::string What = Error.what();
        // Some messages hold no position, such as the one for a number too large for a double; the
        // error is then just "not valid JSON".
        const size_t At = What.find(" at line ");
        ParseError = FString(("not valid JSON" + (At == std::string::npos ? std::string() : What.substr(At))).c_str());
        return Builder.parse_error(Position, LastToken, Error);
    }

    FString ParseError;

private:
    bool Value()
    {
        Path.OnValue();
        return true;
    }
    bool Open(bool bArray)
    {
        Path.OnValue();
        // Checked before the frame is pushed, so exactly MaxDepth levels are accepted and the path
        // in the message leads to the container that was refused.
        if (Path.Depth() >= size_t(FJsonInput::MaxDepth))
        {
            ParseError =
                FString::Printf(TEXT("%s: nested deeper than %d levels"), *Path.ToString(12), FJsonInput::MaxDepth);
            return false;
        }
        Path.Open(bArray);
        return true;
    }

    FDomBuilder Builder;
    FJsonPathTracker Path;
};

void AppendQuote(const FContentJson& Json, std::string& Out, size_t Limit)
{
    // Each level writes a character before going deeper, so the depth walked is bounded by Limit.
    if (Out.size() >= Limit)
    {
        return;
    }
    if (Json.is_object() || Json.is_array())
    {
        const bool bObject = Json.is_object();
        Out += bObject ? '{' : '[';
        bool bFirst = true;
        // The size check ends the walk early in a long container; the closing bracket is still
        // added, so Out can run past Limit.
        for (auto It = Json.begin(); It != Json.end() && Out.size() < Limit; ++It)
        {
            Out += bFirst ? "" : ",";
            bFirst = false;
            if (bObject)
            {
                Out += FContentJson(It.key().substr(0, Limit))
                           .dump(-1, ' ', false, FContentJson::error_handler_t::replace);
                Out += ':';
            }
            AppendQuote(It.value(), Out, Limit);
        }
        Out += bObject ? '}' : ']';
        return;
    }
    if (Json.is_string())
    {
        const std::string& Text = Json.get_ref<const std::string&>();
        // The text is cut before it is escaped, so a huge string costs no more than Limit bytes of
        // work. The cut can split a UTF-8 sequence, on which dump would throw without the replace
        // handler.
        Out += FContentJson(Text.substr(0, Limit)).dump(-1, ' ', false, FContentJson::error_handler_t::replace);
        return;
    }
    Out += Json.dump(-1, ' ', false, FContentJson::error_handler_t::replace);
}
} // namespace

bool FJsonInput::Parse(std::string_view Text, FContentJson& OutJson, FString& OutError)
{
    // Filled locally and moved out at the end, so a failed parse leaves OutJson as it was.
    FContentJson Parsed;
    FDepthLimitedBuilder Builder(Parsed);
    if (!FContentJson::sax_parse(Text.data(), Text.data() + Text.size(), &Builder))
    {
        OutError = Builder.ParseError.IsEmpty() ? FString(TEXT("not valid JSON")) : Builder.ParseError;
        return false;
    }
    OutJson = MoveTemp(Parsed);
    return true;
}

FString FJsonInput::Quote(const FContentJson& Json, int32 MaxChars)
{
    std::string Text;
    // One more than MaxChars lets the walk stop early and still show that something was cut. With
    // MaxChars 5, {"a":1} gives 7 characters, of which 2 are kept before the dots.
    AppendQuote(Json, Text, size_t(MaxChars) + 1);
    if (Text.size() > size_t(MaxChars))
    {
        Text = Text.substr(0, size_t(FMath::Max(MaxChars - 3, 0))) + "...";
    }
    return FString(Text.c_str());
}
