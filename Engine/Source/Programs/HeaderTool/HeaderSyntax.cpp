/*
 * Helpers that work on the token vector by index, plus a few on plain text. CheckBrackets pairs
 * the brackets, and FindClosing, which only counts depth, depends on that pairing being right.
 * ReadSpecifierList and ReadParameterList walk a half-open range [Begin, End) and step over nested
 * brackets, so that only top-level separators split it. CommentBefore works from the comment range
 * stored on a token and strips the decoration from the text. There is no shared state; results go
 * to return values or out parameters.
 */
#include "HeaderSyntax.h"

#include <algorithm>
#include <utility>

namespace
{
// Maps ASCII letters only and ignores the locale, so keys compare the same on every machine.
char ToLower(char C)
{
    return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C;
}

// The bounds check lets callers look one token ahead without testing the size themselves. String
// literals are excluded, so quoted text is never taken for punctuation or a keyword.
bool IsAt(const std::vector<FToken>& Tokens, std::size_t Index, std::string_view Text)
{
    return Index < Tokens.size() && Tokens[Index].Kind != ETokenKind::String && Tokens[Index].Is(Text);
}

// Words that make up a type but never name a parameter.
bool IsTypeWord(std::string_view Word)
{
    // In `unsigned int` the last identifier is `int`; without this list ReadParameterList would
    // take it for the name of a parameter of type `unsigned`.
    return IsOneOf(Word, {"const", "volatile", "unsigned", "signed",  "long",    "short",    "int",
                          "char",  "bool",     "float",    "double",  "void",    "auto",     "struct",
                          "class", "enum",     "typename", "wchar_t", "char8_t", "char16_t", "char32_t"});
}

// Returns a view into the caller's buffer, so the result must not outlive the text passed in. Text
// made only of whitespace gives an empty view.
std::string_view Trim(std::string_view Text)
{
    const std::size_t First = Text.find_first_not_of(" \t\r\n\f\v");
    if (First == std::string_view::npos)
    {
        return {};
    }
    const std::size_t Last = Text.find_last_not_of(" \t\r\n\f\v");
    return Text.substr(First, Last - First + 1);
}

std::string_view TrimLeading(std::string_view Text, char Leading)
{
    while (!Text.empty() && Text.front() == Leading)
    {
        Text.remove_prefix(1);
    }
    return Text;
}

/** Joins with "\n", dropping empty lines at either end. */
std::string JoinLines(std::vector<std::string> Lines)
{
    while (!Lines.empty() && Lines.back().empty())
    {
        Lines.pop_back();
    }
    // Blank lines between two filled lines are kept, since they separate paragraphs. If every line
    // was blank, the loop above has emptied the vector and the result is an empty string.
    auto First = std::find_if(Lines.begin(), Lines.end(), [](const std::string& Line) { return !Line.empty(); });
    std::string Result;
    for (auto It = First; It != Lines.end(); ++It)
    {
        if (It != First)
        {
            Result += '\n';
        }
        Result += *It;
    }
    return Result;
}

// Text must still carry its opening and closing comment marks, two characters each, because they
// are cut off without a check.
void AppendBlockCommentLines(std::string_view Text, std::vector<std::string>& OutLines)
{
    Text.remove_prefix(2);
    Text.remove_suffix(2);
    // Handles a comment closed with several stars; the stars left after the cut would otherwise
    // show up in the last line.
    while (!Text.empty() && Text.back() == '*')
    {
        Text.remove_suffix(1);
    }
    std::size_t Start = 0;
    while (true)
    {
        const std::size_t Break = Text.find('\n', Start);
        const std::size_t End = Break == std::string_view::npos ? Text.size() : Break;
        // The inner Trim exposes a leading star behind indentation, and the outer one removes the
        // gap after it: "   * Speed in cm" becomes "* Speed in cm", then " Speed in cm", then
        // "Speed in cm". A line made only of stars becomes empty.
        OutLines.emplace_back(Trim(TrimLeading(Trim(Text.substr(Start, End - Start)), '*')));
        if (Break == std::string_view::npos)
        {
            return;
        }
        Start = Break + 1;
    }
}

/** The end of a key or value: the next `,` (or `=` when bStopAtEquals) outside brackets, at most End. */
std::size_t SkipToSeparator(const std::vector<FToken>& Tokens, std::size_t Index, std::size_t End, bool bStopAtEquals)
{
    while (Index < End && !IsAt(Tokens, Index, ",") && !(bStopAtEquals && IsAt(Tokens, Index, "=")))
    {
        // A bracketed group is jumped as a whole, so the comma in `(A, B)` does not end the value.
        // The std::min comes before the + 1 because FindClosing may return NoIndex, which would
        // wrap round to 0 and restart the scan.
        Index = IsOpenBracket(Tokens[Index]) ? std::min(FindClosing(Tokens, Index), End) + 1 : Index + 1;
    }
    // The jump over a bracket can land on End + 1, so the result is clamped back to the range.
    return std::min(Index, End);
}

// Counts `<` as well as the real brackets, so that the comma in `TMap<FName, int32>` does not
// split a parameter. CheckBrackets and FindClosing leave `<` out, because elsewhere it may be a
// comparison.
bool IsNesting(const FToken& Token)
{
    return IsOpenBracket(Token) || (Token.Kind == ETokenKind::Punct && Token.Is("<"));
}

bool IsUnnesting(const FToken& Token)
{
    return IsCloseBracket(Token) || (Token.Kind == ETokenKind::Punct && Token.Is(">"));
}
} // namespace

bool EqualsNoCase(std::string_view A, std::string_view B)
{
    // The sizes have to be compared first: std::equal reads as many characters from B as A has.
    return A.size() == B.size() &&
           std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) { return ToLower(X) == ToLower(Y); });
}

// An exact, case-sensitive comparison, unlike HasKey.
bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Words)
{
    return std::find(Words.begin(), Words.end(), Text) != Words.end();
}

bool HasKey(const FSpecifierList& List, std::string_view Key)
{
    return std::any_of(List.begin(), List.end(),
                       [Key](const FSpecifier& Entry) { return EqualsNoCase(Entry.Key, Key); });
}

void AddToolTip(FSpecifierList& Meta, std::string ToolTip)
{
    // A tooltip already in Meta wins, so explicit metadata has to be read before a comment is
    // offered here as the tooltip.
    if (!ToolTip.empty() && !HasKey(Meta, "ToolTip"))
    {
        Meta.push_back({"ToolTip", std::move(ToolTip)});
    }
}

bool IsOpenBracket(const FToken& Token)
{
    return Token.Kind == ETokenKind::Punct && (Token.Is("(") || Token.Is("[") || Token.Is("{"));
}

bool IsCloseBracket(const FToken& Token)
{
    return Token.Kind == ETokenKind::Punct && (Token.Is(")") || Token.Is("]") || Token.Is("}"));
}

bool CheckBrackets(const std::vector<FToken>& Tokens, FSourceError& OutError)
{
    // A stack of the indices of brackets still open; the innermost one is at the back.
    std::vector<std::size_t> Open;
    for (std::size_t Index = 0; Index < Tokens.size(); ++Index)
    {
        const FToken& Token = Tokens[Index];
        if (IsOpenBracket(Token))
        {
            Open.push_back(Index);
            continue;
        }
        if (!IsCloseBracket(Token))
        {
            continue;
        }
        if (Open.empty())
        {
            OutError = {Token.Line, "unbalanced '" + std::string(Token.Text) + "'"};
            return false;
        }
        const std::string_view Opener = Tokens[Open.back()].Text;
        const bool bMatches =
            (Opener == "(" && Token.Is(")")) || (Opener == "[" && Token.Is("]")) || (Opener == "{" && Token.Is("}"));
        if (!bMatches)
        {
            // A wrong closer leaves its opener on the stack, and the check after the loop reports
            // that opener. For `( ]` the message names the `(`. The same check covers brackets
            // still open at the end of the file.
            break;
        }
        Open.pop_back();
    }
    if (!Open.empty())
    {
        OutError = {Tokens[Open.back()].Line, "unbalanced '" + std::string(Tokens[Open.back()].Text) + "'"};
        return false;
    }
    return true;
}

// Open must be the index of an opening bracket. The three bracket kinds share one counter, so the
// answer is the true partner only in tokens that CheckBrackets has accepted.
std::size_t FindClosing(const std::vector<FToken>& Tokens, std::size_t Open)
{
    int32 Depth = 0;
    for (std::size_t Index = Open; Index < Tokens.size(); ++Index)
    {
        if (IsOpenBracket(Tokens[Index]))
        {
            ++Depth;
        }
        else if (IsCloseBracket(Tokens[Index]) && --Depth == 0)
        {
            return Index;
        }
    }
    return NoIndex;
}

// Reads one entry per round: the key up to `=` or `,`, then an optional value. `EditAnywhere,
// Category = "A" "B", meta = (ClampMin = 0)` gives EditAnywhere with an empty value and Category
// with the value AB in OutSpecifiers, and ClampMin with the value 0 in OutMeta.
void ReadSpecifierList(const std::vector<FToken>& Tokens, std::size_t Begin, std::size_t End,
                       FSpecifierList& OutSpecifiers, FSpecifierList& OutMeta)
{
    std::size_t Index = Begin;
    while (Index < End)
    {
        // Doubled and trailing commas are skipped and add no entry.
        if (IsAt(Tokens, Index, ","))
        {
            ++Index;
            continue;
        }
        const std::size_t KeyEnd = SkipToSeparator(Tokens, Index, End, true);
        FSpecifier Entry{JoinTokens(Tokens, Index, KeyEnd), {}};
        Index = KeyEnd;
        std::size_t ListBegin = NoIndex;
        std::size_t ListEnd = NoIndex;
        if (IsAt(Tokens, Index, "="))
        {
            ++Index;
            if (Index < End && Tokens[Index].Kind == ETokenKind::String)
            {
                // Adjacent literals concatenate, as in C++.
                while (Index < End && Tokens[Index].Kind == ETokenKind::String)
                {
                    Entry.Value += UnquoteStringLiteral(Tokens[Index++].Text);
                }
            }
            else if (IsAt(Tokens, Index, "("))
            {
                // The range inside the parentheses is remembered as well as joined into text,
                // because a `meta` list is read again from its tokens below.
                ListBegin = Index + 1;
                ListEnd = std::min(FindClosing(Tokens, Index), End);
                Entry.Value = JoinTokens(Tokens, ListBegin, ListEnd);
            }
            else
            {
                Entry.Value = JoinTokens(Tokens, Index, SkipToSeparator(Tokens, Index, End, false));
            }
            // The list and token-run branches leave Index at the start of the value, so this step
            // moves past it. After string literals it drops whatever else stands before the next
            // comma.
            Index = SkipToSeparator(Tokens, Index, End, false);
        }
        if (ListBegin != NoIndex && EqualsNoCase(Entry.Key, "meta"))
        {
            // OutMeta is passed for both outputs, so the entries of the inner list land there as
            // ordinary keys. A `meta` without a parenthesised list does not come here and is kept
            // as a plain specifier.
            ReadSpecifierList(Tokens, ListBegin, ListEnd, OutMeta, OutMeta);
        }
        else if (!Entry.Key.empty())
        {
            OutSpecifiers.push_back(std::move(Entry));
        }
    }
}

std::string CommentBefore(const FLexedHeader& Lexed, const FToken& Token)
{
    const std::vector<FComment>& Comments = Lexed.Comments;
    // FirstComment and EndComment form a half-open range into Lexed.Comments; equal values mean
    // that no comment belongs to this token.
    if (Token.EndComment == Token.FirstComment)
    {
        return {};
    }
    // A trailing comment of the previous line belongs to that line, not to Token.
    const std::size_t Last = Token.EndComment - 1;
    // The comment has to end on the line directly above, so a blank line in between detaches it.
    if (Comments[Last].EndLine != Token.Line - 1 || !Comments[Last].bOwnLine)
    {
        return {};
    }
    std::vector<std::string> Lines;
    if (!Comments[Last].bLineComment)
    {
        // A block comment stands alone; comments above it are not joined to it.
        AppendBlockCommentLines(Comments[Last].Text, Lines);
        return JoinLines(std::move(Lines));
    }
    std::size_t First = Last;
    // Walks upwards over `//` lines that follow each other without a gap. A block comment, a
    // trailing comment or a skipped line ends the run.
    while (First > Token.FirstComment && Comments[First - 1].bLineComment && Comments[First - 1].bOwnLine &&
           Comments[First - 1].EndLine == Comments[First].StartLine - 1)
    {
        --First;
    }
    for (std::size_t Index = First; Index <= Last; ++Index)
    {
        Lines.emplace_back(Trim(TrimLeading(Comments[Index].Text, '/')));
    }
    return JoinLines(std::move(Lines));
}

// Works in two passes: first the list is cut into token ranges at top-level commas, then each
// range is cleaned and searched for its name. `int32 A, float B = 1.f` gives NoDefaults "int32 A,
// float B" and Names "A, B".
FParameterList ReadParameterList(const std::vector<FToken>& Tokens, std::size_t Begin, std::size_t End)
{
    std::vector<std::pair<std::size_t, std::size_t>> Ranges;
    std::size_t ParamBegin = Begin;
    int32 Depth = 0;
    for (std::size_t Index = Begin; Index < End; ++Index)
    {
        if (IsNesting(Tokens[Index]))
        {
            ++Depth;
        }
        else if (IsUnnesting(Tokens[Index]) && Depth > 0)
        {
            --Depth;
        }
        else if (Depth == 0 && IsAt(Tokens, Index, ","))
        {
            Ranges.emplace_back(ParamBegin, Index);
            ParamBegin = Index + 1;
        }
    }
    // The last parameter has no comma after it, so its range is added here. An empty list and a
    // lone `void` add none.
    if (Begin < End && !(End - Begin == 1 && IsAt(Tokens, Begin, "void")))
    {
        Ranges.emplace_back(ParamBegin, End);
    }

    FParameterList Result;
    for (std::size_t Param = 0; Param < Ranges.size(); ++Param)
    {
        // The tokens kept for the signature: without UPARAM(...) and the default argument.
        std::vector<std::size_t> Kept;
        Depth = 0;
        for (std::size_t Index = Ranges[Param].first; Index < Ranges[Param].second; ++Index)
        {
            if (Depth == 0 && IsAt(Tokens, Index, "UPARAM") && IsAt(Tokens, Index + 1, "("))
            {
                // Moves to the closing parenthesis, and the loop's own increment then steps past
                // it. This relies on the brackets being balanced.
                Index = FindClosing(Tokens, Index + 1);
                continue;
            }
            // The first `=` outside brackets starts the default argument, and the rest of the
            // range is dropped.
            if (Depth == 0 && IsAt(Tokens, Index, "="))
            {
                break;
            }
            Depth += IsNesting(Tokens[Index]) ? 1 : 0;
            Depth -= (IsUnnesting(Tokens[Index]) && Depth > 0) ? 1 : 0;
            Kept.push_back(Index);
        }

        std::string Text;
        std::size_t NamePosition = NoIndex;
        Depth = 0;
        for (std::size_t K = 0; K < Kept.size(); ++K)
        {
            const FToken& Token = Tokens[Kept[K]];
            // Any gap in the source becomes one space, and tokens that touched stay together, so
            // `const  FString&   Name` becomes `const FString& Name`.
            if (K > 0 && Token.Begin > Tokens[Kept[K - 1]].End)
            {
                Text += ' ';
            }
            Text += Token.Text;
            if (IsNesting(Token))
            {
                ++Depth;
            }
            else if (IsUnnesting(Token) && Depth > 0)
            {
                --Depth;
            }
            else if (Depth == 0 && Token.IsIdentifier())
            {
                // Later identifiers overwrite earlier ones, so the last one outside brackets
                // remains. In `TArray<FName> Names[4]` that is Names; FName is inside the angle
                // brackets and is not considered.
                NamePosition = K;
            }
        }
        // A name follows a type and is followed at most by array bounds.
        bool bNamed = NamePosition != NoIndex && NamePosition > 0 && !IsTypeWord(Tokens[Kept[NamePosition]].Text);
        // When no identifier was found, NamePosition + 1 wraps to 0, but bNamed is already false
        // and the loop does not run.
        for (std::size_t K = NamePosition + 1; bNamed && K < Kept.size(); ++K)
        {
            bNamed = Tokens[Kept[K]].Is("[") || Tokens[Kept[K]].Is("]") || Tokens[Kept[K]].Kind == ETokenKind::Number;
        }
        // Something other than const or volatile must come before the name. In `const FVector` the
        // last identifier is the type itself, so the parameter counts as unnamed.
        bNamed = bNamed && std::any_of(Kept.begin(), Kept.begin() + static_cast<std::ptrdiff_t>(NamePosition),
                                       [&Tokens](std::size_t Index) {
                                           return !IsOneOf(Tokens[Index].Text, {"const", "volatile"});
                                       });
        if (!bNamed)
        {
            // Reading stops at the first unnamed parameter. The index is zero-based, and the two
            // strings then hold just the parameters before it.
            Result.UnnamedParameter = Param;
            return Result;
        }
        if (Param > 0)
        {
            Result.NoDefaults += ", ";
            Result.Names += ", ";
        }
        Result.NoDefaults += Text;
        Result.Names += Tokens[Kept[NamePosition]].Text;
    }
    return Result;
}
