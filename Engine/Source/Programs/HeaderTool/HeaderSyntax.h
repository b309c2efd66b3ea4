// The small pieces of header syntax the parser is built from: bracket matching, marker argument lists, the
// comment block before a declaration, and event parameter lists.
#pragma once

#include "HeaderParser.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t NoIndex = static_cast<std::size_t>(-1);

bool EqualsNoCase(std::string_view A, std::string_view B);
bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Words);

/** Specifier keys are case-insensitive, as in the engine. */
bool HasKey(const FSpecifierList& List, std::string_view Key);

/** Adds a non-empty ToolTip unless Meta already has one. */
void AddToolTip(FSpecifierList& Meta, std::string ToolTip);

bool IsOpenBracket(const FToken& Token);
bool IsCloseBracket(const FToken& Token);

/** Every (, [ and { closes in order. Reports the innermost bracket that does not. */
bool CheckBrackets(const std::vector<FToken>& Tokens, FSourceError& OutError);

/** The bracket that closes the one at Open, or NoIndex. */
std::size_t FindClosing(const std::vector<FToken>& Tokens, std::size_t Open);

/** `Key`, `Key = "text" "more"`, `Key = token run`, `Key = (raw list)`; `meta = (...)` entries go to OutMeta. */
void ReadSpecifierList(const std::vector<FToken>& Tokens, std::size_t Begin, std::size_t End,
                       FSpecifierList& OutSpecifiers, FSpecifierList& OutMeta);

/** The text of the comment block that ends on the line before Token with nothing in between; empty if none. */
std::string CommentBefore(const FLexedHeader& Lexed, const FToken& Token);

struct FParameterList
{
    std::string NoDefaults; // UPARAM(...) and default arguments removed
    std::string Names;      // comma-separated, for forwarding
    std::size_t UnnamedParameter = NoIndex;
};

/** Splits the parameter tokens [Begin, End) on top-level commas; `void` alone is no parameter. */
FParameterList ReadParameterList(const std::vector<FToken>& Tokens, std::size_t Begin, std::size_t End);
