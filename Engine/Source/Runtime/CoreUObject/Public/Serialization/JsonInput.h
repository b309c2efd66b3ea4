// JSON read from outside the program (content files, data tables, the host's own files). Nesting is limited, so no
// input can make a reader, a copy or an error message recurse without bound.
#pragma once

#include "CoreMinimal.h"

#include <nlohmann/json.hpp>

#include <string_view>

/** Keeps the order of keys as written, so files read and save in a stable order. */
using FContentJson = nlohmann::ordered_json;

struct COREUOBJECT_API FJsonInput
{
    /** Objects and arrays nest at most this deep; a file's root object is the first level. */
    static constexpr int32 MaxDepth = 100;

    /**
     * Parses Text into OutJson. False when it is not JSON or nests deeper than MaxDepth; OutError then says what and
     * where: "not valid JSON at line 1, column 12: syntax error ..." or "Properties.Slots[0][0]: nested deeper than 100
     * levels".
     */
    static bool Parse(std::string_view Text, FContentJson& OutJson, FString& OutError);

    /** A short quote of a value for error lines, at most MaxChars long; walks no more of the value than it prints. */
    static FString Quote(const FContentJson& Json, int32 MaxChars = 40);
};
