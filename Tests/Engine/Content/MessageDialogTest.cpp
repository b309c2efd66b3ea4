/*
 * Opens message dialogs without a window and checks the answers returned and the record kept. A
 * queued answer goes to the next dialog; once the queue is empty, each type gives its affirmative
 * button.
 */
#include "Logging/LogCapture.h"
#include "Misc/MessageDialog.h"

#include <gtest/gtest.h>

class MessageDialogs : public ::testing::Test
{
protected:
    // The queue and the record are static, so they are cleared on both sides to keep tests
    // independent.
    void SetUp() override { FHeadlessMessageDialogs::Reset(); }
    void TearDown() override { FHeadlessMessageDialogs::Reset(); }

    FLogCapture Log;
};

TEST_F(MessageDialogs, QueuedAnswersComeFirstThenTheAffirmativeButton)
{
    FHeadlessMessageDialogs::QueueAnswer(EAppReturnType::No);
    EXPECT_EQ(
        FMessageDialog::Open(EAppMsgType::YesNo, FText::FromString(TEXT("保存吗？")), FText::FromString(TEXT("标题"))),
        EAppReturnType::No);
    EXPECT_EQ(FMessageDialog::Open(EAppMsgType::YesNo, FText::FromString(TEXT("again"))), EAppReturnType::Yes);
    EXPECT_EQ(FMessageDialog::Open(EAppMsgType::Ok, FText::FromString(TEXT("ok"))), EAppReturnType::Ok);
    // Of the three buttons, Continue counts as the affirmative one.
    EXPECT_EQ(FMessageDialog::Open(EAppMsgType::CancelRetryContinue, FText::FromString(TEXT("go"))),
              EAppReturnType::Continue);

    const TArray<FShownMessageDialog>& Shown = FHeadlessMessageDialogs::GetShownDialogs();
    ASSERT_EQ(Shown.Num(), 4);
    EXPECT_EQ(Shown[0].Title.ToString(), TEXT("标题"));
    EXPECT_EQ(Shown[0].Message.ToString(), TEXT("保存吗？"));
    EXPECT_EQ(Shown[0].Answer, EAppReturnType::No);
    // Opened without a title, so the record holds an empty one.
    EXPECT_TRUE(Shown[1].Title.IsEmpty());
    EXPECT_TRUE(Log.Contains(TEXT("Message dialog [YesNo] \"标题\": 保存吗？ -> No")));
}
