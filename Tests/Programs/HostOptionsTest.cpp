// The host's common options: where content, config and saves are looked for.
#include "HostCommand.h"
#include "Misc/Paths.h"
#include "TestSupport/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(HostOptions, ConfigFolderSitsBesideTheContentFolderWithOrWithoutATrailingSlash)
{
    FTestEnvironment Environment;
    for (const TCHAR* Content : {TEXT("/tmp/Project/Content"), TEXT("/tmp/Project/Content/")})
    {
        FHostOptions Options;
        Options.ContentDir = Content;
        Options.SavedDir = TEXT("/tmp/Project/Saved");
        ApplyHostOptions(Options);
        EXPECT_EQ(Options.ContentDir, TEXT("/tmp/Project/Content/")) << Content;
        EXPECT_EQ(Options.ConfigDir, TEXT("/tmp/Project/Config/")) << Content;
    }
}
