// The host's entry point: every command is registered by its own file under Commands/.
#include "HostCommand.h"

#include <iostream>

int main(int ArgC, char** ArgV)
{
    return RunHostCommandLine(ArgC, ArgV, std::cout, std::cerr);
}
