/*
 * Walks a header's tokens from front to back and builds one record for each UENUM, UCLASS and
 * USTRUCT it accepts, keeping types as plain text. ParseHeader clears the result and starts
 * FParser, whose Run looks for markers outside reflected types and hands each to the reader for
 * its kind. The class reader passes its body to ReadBody, which sends UPROPERTY and UFUNCTION on
 * to their own readers. They share one cursor, Pos: a marker's reader starts with Pos on the
 * marker and on success leaves it past the declaration. The first error records a line and a
 * message, and false travels back up the calls to end the parse.
 */
#include "HeaderParser.h"

#include "HeaderSyntax.h"

namespace
{
// ReadProperty and ReadFunction use this to notice that a declaration ended early: meeting another
// marker before the declaration is complete makes them fail instead of taking the next member's
// tokens as their own.
bool IsMarker(const FToken& Token)
{
    return Token.IsIdentifier() &&
           IsOneOf(Token.Text, {"UCLASS", "USTRUCT", "UENUM", "UPROPERTY", "UFUNCTION", "UINTERFACE", "UDELEGATE",
                                "GENERATED_BODY", "GENERATED_UCLASS_BODY", "GENERATED_USTRUCT_BODY"});
}

/** Markers of the engine's header tool that this one generates nothing for: a header using one fails to build. */
bool IsUnsupportedMarker(const FToken& Token)
{
    return Token.IsIdentifier() &&
           IsOneOf(Token.Text, {"UINTERFACE", "UDELEGATE", "GENERATED_UINTERFACE_BODY", "GENERATED_IINTERFACE_BODY"});
}

/** Markers that belong inside another one: UMETA on an enumerator, UPARAM on a function parameter. */
bool IsNestedMarker(const FToken& Token)
{
    return Token.IsIdentifier() && IsOneOf(Token.Text, {"UMETA", "UPARAM"});
}

bool IsGeneratedBody(const FToken& Token)
{
    return Token.IsIdentifier() &&
           IsOneOf(Token.Text, {"GENERATED_BODY", "GENERATED_UCLASS_BODY", "GENERATED_USTRUCT_BODY"});
}

// Good for one run: the cursor starts at zero and finished types are appended to Out. The lexed
// header, the result and the error are held by reference, so they must outlive the parser.
class FParser
{
public:
    FParser(const FLexedHeader& InLexed, FParsedHeader& InOut, FSourceError& InError)
        : Lexed(InLexed), Tokens(InLexed.Tokens), Out(InOut), Error(InError)
    {
    }

    // Every token outside a reflected type is visited, including those inside plain namespaces and
    // unmarked classes. A UCLASS in `namespace N { ... }` is therefore found, while a UPROPERTY in
    // an unmarked class is an error. Types finished before a failure stay in Out.
    bool Run()
    {
        // Must come first: the readers jump from an opening bracket straight to its partner, so
        // the pairing is checked over the whole header before any of them runs.
        if (!CheckBrackets(Tokens, Error))
        {
            return false;
        }
        while (Pos < Tokens.size())
        {
            const FToken& Token = Tokens[Pos];
            if (!Token.IsIdentifier())
            {
                ++Pos;
            }
            else if (Token.Is("UENUM"))
            {
                if (!ReadEnum())
                {
                    return false;
                }
            }
            else if (Token.Is("UCLASS") || Token.Is("USTRUCT"))
            {
                if (!ReadClassOrStruct(Token.Is("UCLASS") ? ETypeKind::Class : ETypeKind::Struct))
                {
                    return false;
                }
            }
            else if (Token.Is("UPROPERTY") || Token.Is("UFUNCTION"))
            {
                return Fail(Token.Line, std::string(Token.Text) + " outside the body of a UCLASS or USTRUCT");
            }
            else if (IsUnsupportedMarker(Token))
            {
                return Fail(Token.Line, std::string(Token.Text) + " is not supported");
            }
            else if (IsNestedMarker(Token))
            {
                return Fail(Token.Line, std::string(Token.Text) + " outside the marker it belongs to");
            }
            else
            {
                ++Pos;
            }
        }
        return true;
    }

private:
    // Kept whole beside Tokens because CommentBefore needs the comments as well as the tokens.
    const FLexedHeader& Lexed;
    const std::vector<FToken>& Tokens;
    FParsedHeader& Out;
    FSourceError& Error;
    // Index of the next token to read. After a failure its position has no meaning, since the
    // parse stops there.
    std::size_t Pos = 0;

    // The result is false in every case, so a reader can record the error and leave in one `return
    // Fail(...)`.
    bool Fail(int32 Line, std::string Message)
    {
        Error = {Line, std::move(Message)};
        return false;
    }

    // An index past the last token gives false, which lets callers peek at Pos + 1 or Pos + 2
    // without a bounds check. String literals never match, whatever their text.
    bool IsAt(std::size_t Index, std::string_view Text) const
    {
        return Index < Tokens.size() && Tokens[Index].Kind != ETokenKind::String && Tokens[Index].Is(Text);
    }

    // The `::` is needed: inside the class the plain name would find this member again. Callers
    // test the result against NoIndex before using it as a position.
    std::size_t FindClosing(std::size_t Open) const { return ::FindClosing(Tokens, Open); }

    /** The index just past the bracket that closes the one at Open. */
    std::size_t After(std::size_t Open) const
    {
        // A bracket without a partner yields the token count. That is at or past any End a caller
        // scans to, so its loop stops.
        const std::size_t Close = FindClosing(Open);
        return Close == NoIndex ? Tokens.size() : Close + 1;
    }

    /** Reads `Marker(...)` at Pos into specifiers and metadata (all of it metadata for UMETA). */
    bool ReadMarker(FSpecifierList& OutSpecifiers, FSpecifierList& OutMeta, bool bAllMeta)
    {
        const FToken& Marker = Tokens[Pos];
        if (!IsAt(Pos + 1, "("))
        {
            return Fail(Marker.Line, "expected '(' after " + std::string(Marker.Text));
        }
        const std::size_t Close = FindClosing(Pos + 1);
        if (Close == NoIndex)
        {
            return Fail(Marker.Line, "unbalanced '(' in " + std::string(Marker.Text));
        }
        // The range leaves out both parentheses. With bAllMeta the two output lists are the same
        // one, so bare keys and metadata entries end up together.
        ReadSpecifierList(Tokens, Pos + 2, Close, bAllMeta ? OutMeta : OutSpecifiers, OutMeta);
        Pos = Close + 1;
        return true;
    }

    // Accepts `enum class`, `enum struct`, a plain `enum`, and an enum wrapped in a namespace. For
    // `namespace EColor { enum Type { Red }; }` Name becomes EColor, EnumInnerName becomes Type
    // and the form is Namespaced.
    bool ReadEnum()
    {
        const FToken& Marker = Tokens[Pos];
        FReflectedType Type;
        Type.Kind = ETypeKind::Enum;
        Type.Line = Marker.Line;
        std::string ToolTip = CommentBefore(Lexed, Marker);
        if (!ReadMarker(Type.Specifiers, Type.Meta, false))
        {
            return false;
        }
        AddToolTip(Type.Meta, std::move(ToolTip));

        // NoIndex here means that the enum has no namespace around it; the checks on the body's
        // end and the final jump both depend on that.
        std::size_t NamespaceClose = NoIndex;
        if (IsAt(Pos, "namespace"))
        {
            // Exactly one name and then the brace must follow `namespace`; an unnamed or qualified
            // namespace is refused.
            if (Pos + 1 >= Tokens.size() || !Tokens[Pos + 1].IsIdentifier() || !IsAt(Pos + 2, "{"))
            {
                return Fail(Marker.Line, "UENUM is not followed by an enum declaration");
            }
            Type.Name = Tokens[Pos + 1].Text;
            Type.EnumForm = EEnumForm::Namespaced;
            NamespaceClose = FindClosing(Pos + 2);
            if (NamespaceClose == NoIndex)
            {
                return Fail(Tokens[Pos + 2].Line, "unterminated namespace " + Type.Name);
            }
            // Steps over `namespace`, its name and `{`, so the enum has to be the first thing
            // inside.
            Pos += 3;
        }
        if (!IsAt(Pos, "enum"))
        {
            return Fail(Marker.Line, "UENUM is not followed by an enum declaration");
        }
        ++Pos;
        // EnumForm starts out as EnumClass, so a scoped enum needs no assignment here. A plain one
        // becomes Regular, unless a namespace has already made it Namespaced, which takes
        // precedence over the inner keyword.
        if (IsAt(Pos, "class") || IsAt(Pos, "struct"))
        {
            ++Pos;
        }
        else if (Type.EnumForm != EEnumForm::Namespaced)
        {
            Type.EnumForm = EEnumForm::Regular;
        }
        if (Pos >= Tokens.size() || !Tokens[Pos].IsIdentifier())
        {
            return Fail(Marker.Line, "UENUM is not followed by a named enum");
        }
        (Type.EnumForm == EEnumForm::Namespaced ? Type.EnumInnerName : Type.Name) = Tokens[Pos].Text;
        ++Pos;
        if (IsAt(Pos, ":"))
        {
            // The increment steps over the colon first, so for `: uint8 {` the joined range holds
            // just `uint8`.
            const std::size_t TypeBegin = ++Pos;
            while (Pos < Tokens.size() && !IsAt(Pos, "{") && !IsAt(Pos, ";"))
            {
                ++Pos;
            }
            Type.UnderlyingType = JoinTokens(Tokens, TypeBegin, Pos);
        }
        // A forward declaration such as `enum class EFoo : uint8;` stops at the semicolon and is
        // rejected here, as there are no enumerators to read.
        if (!IsAt(Pos, "{"))
        {
            return Fail(Marker.Line, "UENUM is not followed by an enum definition");
        }
        const std::size_t BodyClose = FindClosing(Pos);
        if (BodyClose == NoIndex || (NamespaceClose != NoIndex && BodyClose > NamespaceClose))
        {
            return Fail(Tokens[Pos].Line, "unterminated body of enum " + Type.Name);
        }
        if (!ReadEnumerators(Type, Pos + 1, BodyClose))
        {
            return false;
        }
        // Resumes after the outermost brace that was opened. Whatever follows the enum inside its
        // namespace is passed over unread.
        Pos = (NamespaceClose != NoIndex ? NamespaceClose : BodyClose) + 1;
        Out.Types.push_back(std::move(Type));
        return true;
    }

    // Reads the tokens in [Begin, End), the inside of the enum's braces. An empty body is valid
    // and adds nothing. Enumerator values are stepped over and not recorded. Pos is moved along
    // the way, so the caller sets it again afterwards.
    bool ReadEnumerators(FReflectedType& Type, std::size_t Begin, std::size_t End)
    {
        std::size_t Index = Begin;
        while (Index < End)
        {
            // Separators are skipped at the start of each round, which also allows a trailing
            // comma before the closing brace.
            if (IsAt(Index, ","))
            {
                ++Index;
                continue;
            }
            const FToken& NameToken = Tokens[Index];
            if (!NameToken.IsIdentifier())
            {
                return Fail(NameToken.Line, "expected an enumerator of " + Type.Name);
            }
            FReflectedEnumerator Enumerator{std::string(NameToken.Text), {}};
            ++Index;
            while (Index < End && !IsAt(Index, ","))
            {
                if (Tokens[Index].IsIdentifier() && Tokens[Index].Is("UMETA"))
                {
                    // ReadMarker works on Pos, so the local index is lent to it and then taken
                    // back from just after the closing parenthesis.
                    Pos = Index;
                    if (!ReadMarker(Enumerator.Meta, Enumerator.Meta, true))
                    {
                        return false;
                    }
                    Index = Pos;
                }
                else
                {
                    // Jumping over whole brackets hides the commas inside them: in `A = Pick(1,
                    // 2), B` the enumerator A runs up to the second comma, not the first.
                    Index = IsOpenBracket(Tokens[Index]) ? After(Index) : Index + 1;
                }
            }
            AddToolTip(Enumerator.Meta, CommentBefore(Lexed, NameToken));
            Type.Enumerators.push_back(std::move(Enumerator));
        }
        return true;
    }

    bool ReadClassOrStruct(ETypeKind Kind)
    {
        const FToken& Marker = Tokens[Pos];
        const std::string MarkerName(Marker.Text);
        FReflectedType Type;
        Type.Kind = Kind;
        Type.Line = Marker.Line;
        std::string ToolTip = CommentBefore(Lexed, Marker);
        if (!ReadMarker(Type.Specifiers, Type.Meta, false))
        {
            return false;
        }
        AddToolTip(Type.Meta, std::move(ToolTip));
        // Counts for structures alone; a UCLASS with the same specifier must still contain a
        // generated body.
        Type.bNoExport = Kind == ETypeKind::Struct && HasKey(Type.Specifiers, "noexport");

        if (!IsAt(Pos, "class") && !IsAt(Pos, "struct"))
        {
            return Fail(Marker.Line, MarkerName + " is not followed by a class or struct declaration");
        }
        // Follows the C++ keyword, not the marker, because the keyword decides the access of
        // members that come before the first access label.
        const EAccess DefaultAccess = Tokens[Pos].Is("class") ? EAccess::Private : EAccess::Public;
        ++Pos;
        // The last plain identifier before `:`, `{` or `;` is the name. In `class alignas(16)
        // GAME_API AFoo final : public AActor` the alignas group is jumped over, GAME_API and
        // final are ignored, and AFoo remains.
        while (Pos < Tokens.size() && !IsAt(Pos, ":") && !IsAt(Pos, "{") && !IsAt(Pos, ";"))
        {
            const FToken& Token = Tokens[Pos];
            if (Token.IsIdentifier() && IsAt(Pos + 1, "("))
            {
                // alignas(...) and similar attributes
                const std::size_t Close = FindClosing(Pos + 1);
                Pos = Close == NoIndex ? Tokens.size() : Close + 1;
                continue;
            }
            if (Token.IsIdentifier() && !Token.Is("final") && !Token.Text.ends_with("_API"))
            {
                Type.Name = Token.Text;
            }
            ++Pos;
        }
        // Rejects forward declarations and types without a name. Past this point Pos is on either
        // `:` or `{`.
        if (Pos >= Tokens.size() || IsAt(Pos, ";") || Type.Name.empty())
        {
            return Fail(Marker.Line, MarkerName + " is not followed by a class or struct definition");
        }
        if (IsAt(Pos, ":"))
        {
            ++Pos;
            while (Pos < Tokens.size() && IsOneOf(Tokens[Pos].Text, {"public", "protected", "private", "virtual"}))
            {
                ++Pos;
            }
            const std::size_t BaseBegin = Pos;
            int32 AngleDepth = 0;
            // Only the first base is kept. For `TBase<int, 4>, public IOther {` the depth is 1 at
            // the first comma, so that comma is part of the base; after `>` it is 0 again and the
            // next comma ends it, giving `TBase<int, 4>`. The depth never drops below zero.
            while (Pos < Tokens.size() && !IsAt(Pos, ";") && !(AngleDepth == 0 && (IsAt(Pos, ",") || IsAt(Pos, "{"))))
            {
                AngleDepth += IsAt(Pos, "<") ? 1 : (IsAt(Pos, ">") && AngleDepth > 0 ? -1 : 0);
                ++Pos;
            }
            Type.Super = JoinTokens(Tokens, BaseBegin, Pos);
            // Further bases are passed over without being recorded, to reach the brace that opens
            // the body.
            while (Pos < Tokens.size() && !IsAt(Pos, "{") && !IsAt(Pos, ";"))
            {
                ++Pos;
            }
            if (!IsAt(Pos, "{") || Type.Super.empty())
            {
                return Fail(Marker.Line, MarkerName + " is not followed by a class or struct definition");
            }
        }
        // A root class names itself as its base, whereas a structure without a base keeps Super
        // empty, so the two cases can be told apart later.
        if (Kind == ETypeKind::Class && Type.Super.empty())
        {
            Type.Super = Type.Name;
        }

        const std::size_t BodyClose = FindClosing(Pos);
        if (BodyClose == NoIndex)
        {
            return Fail(Tokens[Pos].Line, "unterminated body of " + Type.Name);
        }
        if (!ReadBody(Type, Pos + 1, BodyClose, DefaultAccess))
        {
            return false;
        }
        Pos = BodyClose + 1;
        // Zero means that ReadBody met no generated body marker. Only a noexport structure may go
        // without one.
        if (!Type.bNoExport && Type.GeneratedBodyLine == 0)
        {
            return Fail(Marker.Line, MarkerName + " " + Type.Name + " has no GENERATED_BODY()");
        }
        Out.Types.push_back(std::move(Type));
        return true;
    }

    // Reads the members directly inside the braces, [Begin, End). Access comes in as the default
    // for the class or struct keyword and then follows the labels, so each function gets the
    // access in force where it is declared.
    bool ReadBody(FReflectedType& Type, std::size_t Begin, std::size_t End, EAccess Access)
    {
        Pos = Begin;
        while (Pos < End)
        {
            const FToken& Token = Tokens[Pos];
            if (IsOpenBracket(Token))
            {
                // Nested types, inline bodies and initialisers hold nothing the tool reads.
                Pos = After(Pos);
                continue;
            }
            if (!Token.IsIdentifier())
            {
                ++Pos;
                continue;
            }
            if (IsGeneratedBody(Token))
            {
                if (Type.GeneratedBodyLine != 0)
                {
                    return Fail(Token.Line, "second GENERATED_BODY() in " + Type.Name);
                }
                Type.GeneratedBodyLine = Token.Line;
                // Moves past the name only; the parentheses after it are skipped on the next round
                // as an ordinary bracket group.
                ++Pos;
            }
            else if (IsOneOf(Token.Text, {"public", "protected", "private"}) && IsAt(Pos + 1, ":"))
            {
                Access = Token.Is("public") ? EAccess::Public
                                            : (Token.Is("protected") ? EAccess::Protected : EAccess::Private);
                Pos += 2;
            }
            else if (Token.Is("UPROPERTY"))
            {
                if (!ReadProperty(Type, End))
                {
                    return false;
                }
            }
            else if (Token.Is("UFUNCTION"))
            {
                if (Type.Kind != ETypeKind::Class)
                {
                    return Fail(Token.Line, "UFUNCTION in USTRUCT " + Type.Name + " is not supported");
                }
                if (!ReadFunction(Type, Access, End))
                {
                    return false;
                }
            }
            else if (IsUnsupportedMarker(Token))
            {
                return Fail(Token.Line, std::string(Token.Text) + " is not supported");
            }
            else if (IsOneOf(Token.Text, {"UCLASS", "USTRUCT", "UENUM"}))
            {
                return Fail(Token.Line,
                            std::string(Token.Text) + " inside the body of " + Type.Name + " is not supported");
            }
            else if (IsNestedMarker(Token))
            {
                return Fail(Token.Line, std::string(Token.Text) + " outside the marker it belongs to");
            }
            else
            {
                ++Pos;
            }
        }
        return true;
    }

    bool ReadProperty(FReflectedType& Type, std::size_t End)
    {
        const FToken& Marker = Tokens[Pos];
        FReflectedProperty Property;
        std::string ToolTip = CommentBefore(Lexed, Marker);
        if (!ReadMarker(Property.Specifiers, Property.Meta, false))
        {
            return false;
        }
        AddToolTip(Property.Meta, std::move(ToolTip));

        // The member name is the last identifier before the declarator ends or its initialiser begins.
        std::size_t NameIndex = NoIndex;
        // Each identifier outside `<>` and `()` replaces the one before. In `TMap<FName, int32>
        // Counts = {};` TMap is noted first, FName and int32 are ignored at depth 1, Counts takes
        // over and `=` stops the scan. `int32 Values[4];` stops at `[` with Values.
        std::size_t Index = Pos;
        int32 Depth = 0;
        for (; Index < End; ++Index)
        {
            const FToken& Token = Tokens[Index];
            if (Depth == 0 && Token.Kind == ETokenKind::Punct && IsOneOf(Token.Text, {"=", "{", "[", ":", ";"}))
            {
                break;
            }
            if (IsMarker(Token))
            {
                // Setting Index to End makes the check after the loop report a missing member
                // declaration.
                Index = End;
                break;
            }
            if (IsAt(Index, "(") || IsAt(Index, "<"))
            {
                ++Depth;
            }
            else if ((IsAt(Index, ")") || IsAt(Index, ">")) && Depth > 0)
            {
                --Depth;
            }
            else if (Depth == 0 && Token.IsIdentifier())
            {
                NameIndex = Index;
            }
        }
        if (Index >= End || NameIndex == NoIndex)
        {
            return Fail(Marker.Line, "UPROPERTY is not followed by a member declaration");
        }
        Property.Name = Tokens[NameIndex].Text;
        // The scan stops at a colon only when a width follows the name, as in `uint8 bFlag : 1;`.
        if (IsAt(Index, ":"))
        {
            return Fail(Tokens[Index].Line, "bitfield UPROPERTY " + Property.Name + " is not supported");
        }
        // Moves from the name to the closing semicolon. Bracket groups are taken whole, so a
        // semicolon inside a lambda body in the initialiser does not end the member early.
        while (Index < End && !IsAt(Index, ";"))
        {
            Index = IsOpenBracket(Tokens[Index]) ? After(Index) : Index + 1;
        }
        if (Index >= End)
        {
            return Fail(Marker.Line, "the declaration of UPROPERTY " + Property.Name + " has no ';'");
        }
        Pos = Index + 1;
        Type.Properties.push_back(std::move(Property));
        return true;
    }

    bool ReadFunction(FReflectedType& Type, EAccess Access, std::size_t End)
    {
        const FToken& Marker = Tokens[Pos];
        FReflectedFunction Function;
        Function.Line = Marker.Line;
        std::string ToolTip = CommentBefore(Lexed, Marker);
        if (!ReadMarker(Function.Specifiers, Function.Meta, false))
        {
            return false;
        }
        AddToolTip(Function.Meta, std::move(ToolTip));

        const std::size_t Start = Pos;
        std::size_t Index = Pos;
        int32 AngleDepth = 0;
        // Looks for the parenthesis that opens the parameters, which is the first one outside
        // angle brackets. In `TFunction<void()> GetCallback() const;` the inner `()` appears at
        // depth 1 and is jumped over, `>` returns the depth to 0, and the scan stops after
        // GetCallback.
        while (Index < End && !(AngleDepth == 0 && IsAt(Index, "(")))
        {
            const FToken& Token = Tokens[Index];
            if (IsMarker(Token) || (Token.Kind == ETokenKind::Punct && IsOneOf(Token.Text, {";", "{", "}", "="})))
            {
                Index = End;
                break;
            }
            if (IsOpenBracket(Token))
            {
                Index = After(Index); // `(` inside a template argument, e.g. TFunction<void()>
                continue;
            }
            AngleDepth += IsAt(Index, "<") ? 1 : (IsAt(Index, ">") && AngleDepth > 0 ? -1 : 0);
            ++Index;
        }
        if (Index >= End || Index == Start || !Tokens[Index - 1].IsIdentifier())
        {
            return Fail(Marker.Line, "UFUNCTION is not followed by a function declaration");
        }
        const std::size_t ParamsOpen = Index;
        Function.Name = Tokens[ParamsOpen - 1].Text;
        std::size_t ReturnBegin = Start;
        bool bStatic = false;
        // Drops leading keywords so that they do not end up in the return type. In `static const
        // FString& GetName()` static is remembered and the return type starts at const. The bound
        // stops the loop before the function's name.
        while (ReturnBegin < ParamsOpen - 1 &&
               IsOneOf(Tokens[ReturnBegin].Text,
                       {"virtual", "static", "inline", "FORCEINLINE", "FORCENOINLINE", "explicit", "constexpr"}))
        {
            bStatic = bStatic || Tokens[ReturnBegin].Is("static");
            ++ReturnBegin;
        }
        // Nothing is left between the keywords and the name, as with a constructor.
        if (ReturnBegin == ParamsOpen - 1)
        {
            return Fail(Marker.Line, "UFUNCTION " + Function.Name + " has no return type");
        }
        const std::size_t ParamsClose = FindClosing(ParamsOpen);
        if (ParamsClose == NoIndex || ParamsClose >= End)
        {
            return Fail(Tokens[ParamsOpen].Line, "unbalanced '(' in the declaration of " + Function.Name);
        }

        // Qualifiers, then `;`, `= 0;` or an inline body.
        Index = ParamsClose + 1;
        bool bTerminated = false;
        while (Index < End && !bTerminated)
        {
            const FToken& Token = Tokens[Index];
            if (IsMarker(Token))
            {
                break;
            }
            if (IsAt(Index, ";"))
            {
                bTerminated = true;
                ++Index;
            }
            else if (IsAt(Index, "{"))
            {
                // An inline body ends the declaration by itself; no semicolon is required after
                // it.
                bTerminated = true;
                Index = After(Index);
            }
            else if (IsOpenBracket(Token))
            {
                Index = After(Index);
            }
            else
            {
                // Only tokens after the parameter list reach this line, so a const in the return
                // type or in a parameter does not mark the function const. The `=` and `0` of a
                // pure virtual also pass through here.
                Function.bConst = Function.bConst || Token.Is("const");
                ++Index;
            }
        }
        if (!bTerminated)
        {
            return Fail(Marker.Line, "the declaration of UFUNCTION " + Function.Name + " is not terminated");
        }
        Pos = Index;

        // When both event specifiers are present, BlueprintImplementableEvent wins.
        if (HasKey(Function.Specifiers, "BlueprintImplementableEvent"))
        {
            Function.Event = EEventKind::ImplementableEvent;
        }
        else if (HasKey(Function.Specifiers, "BlueprintNativeEvent"))
        {
            Function.Event = EEventKind::NativeEvent;
        }
        // Ordinary functions leave the text fields empty and may have unnamed parameters; an event
        // needs every name because its arguments are forwarded.
        if (Function.Event != EEventKind::None)
        {
            Function.ReturnType = JoinTokens(Tokens, ReturnBegin, ParamsOpen - 1);
            Function.Params = JoinTokens(Tokens, ParamsOpen + 1, ParamsClose);
            const FParameterList Params = ReadParameterList(Tokens, ParamsOpen + 1, ParamsClose);
            // UnnamedParameter counts from zero and the message from one, so index 0 is reported
            // as parameter 1.
            if (Params.UnnamedParameter != NoIndex)
            {
                return Fail(Tokens[ParamsOpen].Line, "parameter " + std::to_string(Params.UnnamedParameter + 1) +
                                                         " of event " + Function.Name + " has no name");
            }
            Function.ParamsNoDefaults = Params.NoDefaults;
            Function.Args = Params.Names;
        }
        // These entries are added after the written specifiers, in the order Static, Const,
        // Access. Access is present on every function, the other two only when they apply.
        if (bStatic)
        {
            Function.Specifiers.push_back({"Static", ""});
        }
        if (Function.bConst)
        {
            Function.Specifiers.push_back({"Const", ""});
        }
        Function.Specifiers.push_back({"Access", Access == EAccess::Public
                                                     ? "public"
                                                     : (Access == EAccess::Protected ? "protected" : "private")});
        Type.Functions.push_back(std::move(Function));
        return true;
    }
};
} // namespace

// The result owns its strings, so it does not depend on the tokens or the source text once this
// returns.
bool ParseHeader(const FLexedHeader& Lexed, FParsedHeader& Out, FSourceError& OutError)
{
    // Discards types from an earlier call, since the parser only appends.
    Out = FParsedHeader();
    return FParser(Lexed, Out, OutError).Run();
}
