// Runs host commands in this process on the repository's content, with a Saved folder of the test's own; what a
// command writes to standard error is captured as well.
#pragma once

#include "HostCommand.h"
#include "TestSupport/TestEnvironment.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

class FHostCommandTest : public ::testing::Test
{
protected:
    /** Runs `tidewake <Arguments>` on the repository's content; returns the exit code. */
    int32 RunHost(std::initializer_list<const char*> Arguments) { return RunHost(std::vector<const char*>(Arguments)); }

    int32 RunHost(const std::vector<const char*>& Arguments)
    {
        const std::string Source(TIDEWAKE_SOURCE_DIR);
        const std::string Content = Source + "/Content/";
        const std::string Config = Source + "/Config/";
        const std::string Saved(*Environment.GetSavedDir());
        std::vector<const char*> ArgV = {"tidewake",     "--content", Content.c_str(), "--config",
                                         Config.c_str(), "--saved",   Saved.c_str()};
        ArgV.insert(ArgV.end(), Arguments.begin(), Arguments.end());
        Output.str(std::string());
        Errors.str(std::string());
        std::streambuf* StdErr = std::cerr.rdbuf(Errors.rdbuf());
        const int32 Result = RunHostCommandLine(int32(ArgV.size()), ArgV.data(), Output, Errors);
        std::cerr.rdbuf(StdErr);
        return Result;
    }

    /** How many output lines start with Prefix. */
    int32 CountLines(const std::string& Prefix) const
    {
        std::istringstream Lines(Output.str());
        int32 Count = 0;
        for (std::string Line; std::getline(Lines, Line);)
        {
            Count += Line.rfind(Prefix, 0) == 0 ? 1 : 0;
        }
        return Count;
    }

    bool OutputHas(const std::string& Text) const { return Output.str().find(Text) != std::string::npos; }

    FTestEnvironment Environment;
    std::ostringstream Output;
    std::ostringstream Errors;
};
