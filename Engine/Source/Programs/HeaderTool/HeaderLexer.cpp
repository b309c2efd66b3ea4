/*
 * Scans the source once, left to right, and cuts it into tokens and comments whose text is a view
 * into the source, not a copy. FLexer's loop looks at the character at Pos and picks a reader,
 * which moves Pos past what it consumes. Comments go to a list of their own, and each token
 * records the range of that list lying between it and the token before. Directives yield neither
 * tokens nor comments. The free functions at the end serve later steps, turning tokens back into
 * text and literals into their values.
 */
#include "HeaderLexer.h"

namespace
{
bool IsIdentifierStart(char C)
{
    // Bytes above 0x7f belong to UTF-8 identifiers.
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_' || C == '$' ||
           static_cast<unsigned char>(C) >= 0x80;
}

bool IsIdentifierChar(char C)
{
    return IsIdentifierStart(C) || (C >= '0' && C <= '9');
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// The empty word is not in the list, so after a true answer the caller may read the last
// character, where R marks the raw forms.
bool IsLiteralPrefix(std::string_view Prefix)
{
    return Prefix == "L" || Prefix == "u" || Prefix == "U" || Prefix == "u8" || Prefix == "R" || Prefix == "LR" ||
           Prefix == "uR" || Prefix == "UR" || Prefix == "u8R";
}

// Holds the state of one scan. Run needs a fresh object, because Pos and Line are not reset.
class FLexer
{
public:
    FLexer(std::string_view InSource, FLexedHeader& InOut, FSourceError& InError)
        : Source(InSource), Out(InOut), Error(InError)
    {
    }

    // Comments are tested before tokens, since a slash would otherwise come out as punctuation.
    // ReadToken takes whatever is left and consumes at least one character, so the loop always
    // advances.
    bool Run()
    {
        while (Pos < Source.size())
        {
            const char C = Source[Pos];
            if (C == '\n')
            {
                ++Line;
                ++Pos;
                // Only a newline met here clears the flag. After a line splice or a block comment
                // spanning lines, the text still counts as part of the line begun earlier.
                bLineHasToken = false;
            }
            else if (C == ' ' || C == '\t' || C == '\r' || C == '\f' || C == '\v')
            {
                ++Pos;
            }
            else if (C == '\\' && SkipLineSplice())
            {
            }
            else if (C == '/' && Peek(1) == '/')
            {
                ReadLineComment();
            }
            else if (C == '/' && Peek(1) == '*')
            {
                if (!ReadBlockComment(true))
                {
                    return false;
                }
            }
            else if (C == '#' && !bLineHasToken)
            {
                // A # later on a line goes to ReadToken instead and becomes punctuation.
                if (!SkipPreprocessorLine())
                {
                    return false;
                }
            }
            else if (!ReadToken())
            {
                return false;
            }
        }
        return true;
    }

private:
    std::string_view Source;
    FLexedHeader& Out;
    FSourceError& Error;
    std::size_t Pos = 0;
    int32 Line = 1;
    bool bLineHasToken = false;
    // Index of the first comment that no token has claimed yet.
    std::size_t PendingComments = 0;

    // Past the end this answers a null character, which matches nothing the callers look for, so
    // lookahead needs no bounds check.
    char Peek(std::size_t Offset) const { return Pos + Offset < Source.size() ? Source[Pos + Offset] : '\0'; }

    bool Fail(int32 AtLine, std::string Message)
    {
        Error = {AtLine, std::move(Message)};
        return false;
    }

    // Consumes a backslash directly followed by LF or CRLF. On false Pos has not moved, so the
    // caller can treat the backslash as something else.
    bool SkipLineSplice()
    {
        std::size_t Next = Pos + 1;
        if (Next < Source.size() && Source[Next] == '\r')
        {
            ++Next;
        }
        if (Next < Source.size() && Source[Next] == '\n')
        {
            Pos = Next + 1;
            ++Line;
            return true;
        }
        return false;
    }

    void ReadLineComment()
    {
        const std::size_t Begin = Pos;
        // The newline is left for Run, which counts the line and clears bLineHasToken.
        while (Pos < Source.size() && Source[Pos] != '\n')
        {
            ++Pos;
        }
        std::size_t End = Pos;
        if (End > Begin && Source[End - 1] == '\r')
        {
            --End;
        }
        Out.Comments.push_back({Source.substr(Begin, End - Begin), Line, Line, true, !bLineHasToken});
    }

    bool ReadBlockComment(bool bRecord)
    {
        const std::size_t Begin = Pos;
        const int32 StartLine = Line;
        // The search starts behind the opening marker, so that its star cannot also serve as part
        // of the closing one.
        const std::size_t Close = Source.find("*/", Pos + 2);
        if (Close == std::string_view::npos)
        {
            return Fail(StartLine, "unterminated comment");
        }
        for (std::size_t Index = Pos; Index < Close; ++Index)
        {
            Line += Source[Index] == '\n' ? 1 : 0;
        }
        Pos = Close + 2;
        if (bRecord)
        {
            Out.Comments.push_back({Source.substr(Begin, Pos - Begin), StartLine, Line, false, !bLineHasToken});
        }
        return true;
    }

    // A directive runs to the end of its line, line splices and block comments included.
    bool SkipPreprocessorLine()
    {
        while (Pos < Source.size() && Source[Pos] != '\n')
        {
            const char C = Source[Pos];
            if (C == '\\' && SkipLineSplice())
            {
                continue;
            }
            if (C == '/' && Peek(1) == '*')
            {
                // A block comment can carry the directive over several lines. Passing false keeps
                // it out of Comments, so the next token does not claim it.
                if (!ReadBlockComment(false))
                {
                    return false;
                }
                continue;
            }
            if (C == '/' && Peek(1) == '/')
            {
                while (Pos < Source.size() && Source[Pos] != '\n')
                {
                    ++Pos;
                }
                break;
            }
            if (C == '"' || C == '\'')
            {
                // Quoted text is skipped so that slashes inside it are not taken for a comment. A
                // lone apostrophe, as in an #error message, finds no partner and stops at the
                // newline instead of failing.
                ++Pos;
                while (Pos < Source.size() && Source[Pos] != C && Source[Pos] != '\n')
                {
                    Pos += Source[Pos] == '\\' ? 2 : 1;
                }
                if (Pos < Source.size() && Source[Pos] == C)
                {
                    ++Pos;
                }
                continue;
            }
            ++Pos;
        }
        return true;
    }

    // The token runs from Begin to Pos, so callers move Pos first. StartLine is passed in because
    // Line may have advanced inside a multi-line literal.
    void Emit(ETokenKind Kind, std::size_t Begin, int32 StartLine)
    {
        FToken Token;
        Token.Kind = Kind;
        Token.Text = Source.substr(Begin, Pos - Begin);
        Token.Line = StartLine;
        Token.Begin = Begin;
        Token.End = Pos;
        // With 3 comments claimed so far and 5 recorded, this token gets [3, 5) and the next one
        // starts at 5. Equal ends mean no comment.
        Token.FirstComment = PendingComments;
        Token.EndComment = Out.Comments.size();
        PendingComments = Out.Comments.size();
        Out.Tokens.push_back(Token);
        bLineHasToken = true;
    }

    bool ReadToken()
    {
        const std::size_t Begin = Pos;
        const char C = Source[Pos];
        if (IsIdentifierStart(C))
        {
            while (Pos < Source.size() && IsIdentifierChar(Source[Pos]))
            {
                ++Pos;
            }
            const std::string_view Word = Source.substr(Begin, Pos - Begin);
            // u8"x" is one token beginning at the u, while FOO"x" gives an identifier and then a
            // string.
            if (Pos < Source.size() && (Source[Pos] == '"' || Source[Pos] == '\'') && IsLiteralPrefix(Word))
            {
                return ReadLiteral(Begin, Word.back() == 'R');
            }
            Emit(ETokenKind::Identifier, Begin, Line);
            return true;
        }
        if (IsDigit(C) || (C == '.' && IsDigit(Peek(1))))
        {
            ReadNumber();
            Emit(ETokenKind::Number, Begin, Line);
            return true;
        }
        if (C == '"' || C == '\'')
        {
            return ReadLiteral(Begin, false);
        }
        // Only :: is joined. The parser can therefore read a lone : as a label, base list or
        // bitfield, and sees >> as two closing angle brackets.
        Pos += (C == ':' && Peek(1) == ':') ? 2 : 1;
        Emit(ETokenKind::Punct, Begin, Line);
        return true;
    }

    // Takes identifier characters and dots without checking the number's form, so suffixes and hex
    // digits come along. A sign belongs only after an exponent letter: 1e-5 is one token, 1-5 is
    // three. An apostrophe needs a character after it, as in 1'000.
    void ReadNumber()
    {
        ++Pos;
        while (Pos < Source.size())
        {
            const char C = Source[Pos];
            const char Previous = Source[Pos - 1];
            const bool bExponentSign =
                (C == '+' || C == '-') && (Previous == 'e' || Previous == 'E' || Previous == 'p' || Previous == 'P');
            const bool bDigitSeparator = C == '\'' && IsIdentifierChar(Peek(1));
            if (!IsIdentifierChar(C) && C != '.' && !bExponentSign && !bDigitSeparator)
            {
                break;
            }
            ++Pos;
        }
    }

    // Pos is at the opening quote; Begin is where the prefix starts.
    bool ReadLiteral(std::size_t Begin, bool bRaw)
    {
        const int32 StartLine = Line;
        const char Quote = Source[Pos];
        if (bRaw && Quote == '"')
        {
            const std::size_t Open = Source.find('(', Pos);
            if (Open == std::string_view::npos)
            {
                return Fail(StartLine, "unterminated raw string literal");
            }
            // For R"ab(x)ab" the delimiter is ab, so only )ab" ends the literal; quotes and
            // backslashes before that are content.
            const std::string Terminator = ")" + std::string(Source.substr(Pos + 1, Open - Pos - 1)) + "\"";
            const std::size_t Close = Source.find(Terminator, Open);
            if (Close == std::string_view::npos)
            {
                return Fail(StartLine, "unterminated raw string literal");
            }
            for (std::size_t Index = Pos; Index < Close; ++Index)
            {
                Line += Source[Index] == '\n' ? 1 : 0;
            }
            Pos = Close + Terminator.size();
            Emit(ETokenKind::String, Begin, StartLine);
            return true;
        }
        ++Pos;
        while (Pos < Source.size() && Source[Pos] != Quote)
        {
            if (Source[Pos] == '\n')
            {
                return Fail(StartLine, Quote == '"' ? "unterminated string literal" : "unterminated character literal");
            }
            // An escaped newline continues the literal, so the line is counted here before the
            // pair is skipped below.
            if (Source[Pos] == '\\' && Peek(1) == '\n')
            {
                ++Line;
            }
            // Skipping the escaped character keeps \" from ending the literal. This can carry Pos
            // beyond the end, hence the >= test after the loop.
            Pos += Source[Pos] == '\\' ? 2 : 1;
        }
        if (Pos >= Source.size())
        {
            return Fail(StartLine, Quote == '"' ? "unterminated string literal" : "unterminated character literal");
        }
        ++Pos;
        Emit(Quote == '"' ? ETokenKind::String : ETokenKind::Char, Begin, StartLine);
        return true;
    }
};

// The -1 for anything but a hex digit is what ends the digit loop of the \x escape.
int32 HexValue(char C)
{
    if (C >= '0' && C <= '9')
    {
        return C - '0';
    }
    if (C >= 'a' && C <= 'f')
    {
        return C - 'a' + 10;
    }
    if (C >= 'A' && C <= 'F')
    {
        return C - 'A' + 10;
    }
    return -1;
}
} // namespace

// On failure Out keeps the tokens read before the error. OutError is written only in that case.
bool LexHeader(std::string_view Source, FLexedHeader& Out, FSourceError& OutError)
{
    Out = FLexedHeader();
    return FLexer(Source, Out, OutError).Run();
}

std::string JoinTokens(const std::vector<FToken>& Tokens, std::size_t Begin, std::size_t End)
{
    std::string Result;
    for (std::size_t Index = Begin; Index < End; ++Index)
    {
        // Compares source offsets, so tokens that touch stay joined: TArray<int32> gets no spaces.
        if (Index > Begin && Tokens[Index].Begin > Tokens[Index - 1].End)
        {
            Result += ' ';
        }
        Result += Tokens[Index].Text;
    }
    return Result;
}

std::string UnquoteStringLiteral(std::string_view Literal)
{
    const std::size_t Open = Literal.find('"');
    if (Open == std::string_view::npos || Literal.size() < Open + 2)
    {
        return std::string(Literal);
    }
    if (Open > 0 && Literal[Open - 1] == 'R')
    {
        // For R"x(ab)x" Open is 1, Paren 3 and Delimiter 1. Of 9 characters, 4 lead up to the
        // content and 3 close it, which leaves the 2 of ab.
        const std::size_t Paren = Literal.find('(', Open);
        const std::size_t Delimiter = Paren - Open - 1;
        return std::string(Literal.substr(Paren + 1, Literal.size() - Paren - 1 - Delimiter - 2));
    }
    const std::string_view Body = Literal.substr(Open + 1, Literal.size() - Open - 2);
    std::string Result;
    for (std::size_t Index = 0; Index < Body.size(); ++Index)
    {
        // A backslash at the very end has nothing to escape and is copied.
        if (Body[Index] != '\\' || Index + 1 >= Body.size())
        {
            Result += Body[Index];
            continue;
        }
        const char Escape = Body[++Index];
        switch (Escape)
        {
        case 'n':
            Result += '\n';
            break;
        case 't':
            Result += '\t';
            break;
        case 'r':
            Result += '\r';
            break;
        case 'a':
            Result += '\a';
            break;
        case 'b':
            Result += '\b';
            break;
        case 'f':
            Result += '\f';
            break;
        case 'v':
            Result += '\v';
            break;
        case 'x':
        {
            int32 Value = 0;
            // Takes as many hex digits as follow: \x41 gives 4 * 16 + 1 = 65.
            while (Index + 1 < Body.size() && HexValue(Body[Index + 1]) >= 0)
            {
                Value = Value * 16 + HexValue(Body[++Index]);
            }
            Result += static_cast<char>(Value);
            break;
        }
        default:
            if (Escape >= '0' && Escape <= '7')
            {
                int32 Value = Escape - '0';
                // Reads at most three octal digits, the first already in Value: \101 gives (1 * 8
                // + 0) * 8 + 1 = 65, and \0 a null character.
                for (int32 Digits = 1;
                     Digits < 3 && Index + 1 < Body.size() && Body[Index + 1] >= '0' && Body[Index + 1] <= '7';
                     ++Digits)
                {
                    Value = Value * 8 + (Body[++Index] - '0');
                }
                Result += static_cast<char>(Value);
            }
            else
            {
                // \" \\ \' \? stand for themselves.
                Result += Escape;
            }
            break;
        }
    }
    return Result;
}
