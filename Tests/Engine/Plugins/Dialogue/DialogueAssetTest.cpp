/*
 * Plays one dialogue asset through its start, advance, skip and end calls and counts how often its
 * end event is raised. The fixture roots the asset and a listener and binds the two, so the
 * playing tests can compare the listener's count with the asset's own state. Lines must be added
 * before a start that should play them, since starting an empty dialogue ends it at once.
 */
#include "DialogueAsset.h"

#include "DialogueTestListener.h"
#include "Logging/LogCapture.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
class DialogueAsset : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dialogue = NewObject<UDialogueAsset>(GetTransientPackage(), UDialogueAsset::StaticClass(), TEXT("Greeting"));
        Listener = NewObject<UDialogueTestListener>(GetTransientPackage());
        // The fixture's raw pointers are invisible to the garbage collector, so the root set keeps
        // both objects alive until TearDown.
        Dialogue->AddToRoot();
        Listener->AddToRoot();
        Listener->Watched = Dialogue;
        Dialogue->OnDialogueFinished.AddDynamic(Listener, &UDialogueTestListener::HandleDialogueFinished);
    }

    void TearDown() override
    {
        Dialogue->RemoveFromRoot();
        Listener->RemoveFromRoot();
        CollectGarbage();
    }

    void AddLine(const TCHAR* Speaker, const TCHAR* Text)
    {
        FDialogueLine& Line = Dialogue->Lines.AddDefaulted_GetRef();
        Line.Speaker = FText::FromString(Speaker);
        Line.Text = FText::FromString(Text);
    }

    UDialogueAsset* Dialogue = nullptr;
    UDialogueTestListener* Listener = nullptr;
};
} // namespace

TEST_F(DialogueAsset, SteppingThroughTheLinesEndsOnceAfterTheLast)
{
    AddLine(TEXT("港务长"), TEXT("欢迎。"));
    AddLine(TEXT("钓手"), TEXT("谢谢。"));
    FLogCapture Log;

    Dialogue->StartDialogue();
    EXPECT_TRUE(Dialogue->IsPlaying());
    EXPECT_EQ(Dialogue->GetCurrentLineIndex(), 0);
    EXPECT_TRUE(Dialogue->AdvanceDialogue());
    EXPECT_EQ(Dialogue->GetCurrentLineIndex(), 1);
    EXPECT_EQ(Listener->FinishedCount, 0);

    EXPECT_FALSE(Dialogue->AdvanceDialogue());
    EXPECT_FALSE(Dialogue->IsPlaying());
    EXPECT_EQ(Listener->FinishedCount, 1);
    EXPECT_FALSE(Listener->bPlayingWhenFinished);
    // Advancing a dialogue that has already ended must not raise the event again.
    EXPECT_FALSE(Dialogue->AdvanceDialogue());
    EXPECT_EQ(Listener->FinishedCount, 1);

    EXPECT_TRUE(Log.Contains(TEXT("港务长: 欢迎。")));
    EXPECT_TRUE(Log.Contains(TEXT("钓手: 谢谢。")));
}

TEST_F(DialogueAsset, EveryPlayingEndsOnceWhetherPlayedOutSkippedOrEmpty)
{
    // No lines yet: the start itself has to raise the end.
    Dialogue->StartDialogue();
    EXPECT_EQ(Listener->FinishedCount, 1);

    AddLine(TEXT("港务长"), TEXT("一。"));
    AddLine(TEXT("港务长"), TEXT("二。"));
    // PlayToEnd is called without StartDialogue, so it has to begin the playing itself.
    Dialogue->PlayToEnd();
    EXPECT_EQ(Listener->FinishedCount, 2);

    Dialogue->StartDialogue();
    Dialogue->FinishDialogue();
    EXPECT_EQ(Listener->FinishedCount, 3);
    EXPECT_EQ(Dialogue->GetFinishCount(), 3);
}

TEST_F(DialogueAsset, LoadsFromItsPluginPackage)
{
    EXPECT_EQ(UDialogueAsset::StaticClass()->GetPathName(), TEXT("/Script/Dialogue.DialogueAsset"));
    // Lookup by name works only while the delegate stays a reflected property.
    EXPECT_TRUE(UDialogueAsset::StaticClass()->FindPropertyByName(TEXT("OnDialogueFinished")) != nullptr);
}
