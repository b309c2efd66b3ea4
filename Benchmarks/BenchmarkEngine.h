// The one engine a benchmark program may run: the bundled content, a Saved folder in the temporary directory, the
// log muted so printing is never measured, and the default level open.
#pragma once

#include "HostEngine.h"

FHostEngine& GetBenchmarkEngine();
