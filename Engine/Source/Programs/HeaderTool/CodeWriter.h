// Turns parsed headers into the text of their .generated.h files and of the module's .gen.cpp.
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

/** Headers in the order their registrations appear. */
std::string WriteGeneratedSource(std::string_view Package, const std::vector<FHeaderUnit>& Headers);
