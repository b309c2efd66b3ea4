// Splits a header into the tokens and comments the header tool reads. Preprocessor lines are dropped, so
// markers inside #if blocks are seen like any others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using int32 = std::int32_t;
using uint8 = std::uint8_t;

enum class ETokenKind : uint8
{
    Identifier,
    Number,
    String,
    Char,
    Punct,
};

struct FComment
{
    std::string_view Text; // with its comment markers
    int32 StartLine = 0;
    int32 EndLine = 0;
    bool bLineComment = false;
    bool bOwnLine = false; // nothing but whitespace before it on its line
};

struct FToken
{
    ETokenKind Kind = ETokenKind::Punct;
    std::string_view Text;
    int32 Line = 0;
    std::size_t Begin = 0;
    std::size_t End = 0;
    // The comments between the previous token and this one: [FirstComment, EndComment).
    std::size_t FirstComment = 0;
    std::size_t EndComment = 0;

    bool Is(std::string_view Other) const { return Text == Other; }
    bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }
};

struct FLexedHeader
{
    std::vector<FToken> Tokens;
    std::vector<FComment> Comments;
};

struct FSourceError
{
    int32 Line = 0;
    std::string Message;
};

/** Tokenises Source, which must outlive the result. Fails on an unterminated comment or literal. */
bool LexHeader(std::string_view Source, FLexedHeader& Out, FSourceError& OutError);

/** The text of Tokens[Begin, End) with every gap (whitespace, comments, line breaks) shown as one space. */
std::string JoinTokens(const std::vector<FToken>& Tokens, std::size_t Begin, std::size_t End);

/** The value of a string literal token: prefix and quotes removed, escapes resolved (raw literals as written). */
std::string UnquoteStringLiteral(std::string_view Literal);
