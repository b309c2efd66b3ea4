// Turns a parsed header into the text of its X.generated.h and X.gen.cpp.
#pragma once

#include "HeaderParser.h"

#include <string>
#include <string_view>
#include <vector>

struct FHeaderUnit
{
    std::string RelativePath; // from the header root, with '/' separators
    std::string FileName;     // X.h
    std::string FileId;       // what CURRENT_FILE_ID becomes in the header
    FParsedHeader Parsed;
};

/** `FID_` followed by the relative path with every character other than a letter or digit made `_`. */
std::string MakeFileId(std::string_view RelativePath);

std::string WriteGeneratedHeader(const FHeaderUnit& Header);

/** The header's X.gen.cpp: its registrations, or only a comment when it declares no reflected type. */
std::string WriteGeneratedSource(std::string_view Package, const FHeaderUnit& Header);
